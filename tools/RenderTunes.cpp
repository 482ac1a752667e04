// The browser build's music, made at build time (tools/build-web.sh): a page has no FluidSynth,
// so each of the game's tunes is rendered here exactly as the desktop renders it for its mixer
// (the same seamless loop, the same level) and written as a WAV file to be encoded.
//   homestead_tunes --list          the tunes' names, one a line
//   homestead_tunes NAME FILE.wav   one tune's loop

#include "game/audio/Tunes.h"
#include "scenes/GameContent.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/MusicRenderer.h"
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The tunes are registered by the flow and the games with the rest of their content.
    RegisterGameContent();
    const std::vector<Tune>& tunes = GameTunes();
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const Tune& tune : tunes) {
            std::printf("%s\n", tune.name.c_str());
        }
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: homestead_tunes --list | NAME FILE.wav\n");
        return 2;
    }
    const auto tune = std::find_if(tunes.begin(), tunes.end(), [&](const Tune& t) { return t.name == argv[1]; });
    if (tune == tunes.end()) {
        std::fprintf(stderr, "homestead_tunes: no tune named %s\n", argv[1]);
        return 2;
    }
    std::string error;
    const std::unique_ptr<MusicRenderer> renderer = MusicRenderer::Open(FindSoundfont(), error);
    if (!renderer) {
        std::fprintf(stderr, "homestead_tunes: %s\n", error.c_str());
        return 1;
    }
    const std::vector<float> loop = renderer->Render(*tune);
    if (loop.empty()) {
        std::fprintf(stderr, "homestead_tunes: FluidSynth could not render %s\n", argv[1]);
        return 1;
    }
    std::vector<std::int16_t> pcm(loop.size());
    std::transform(loop.begin(), loop.end(), pcm.begin(), [](float s) {
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    const std::unique_ptr<WavWriter> wav = WavWriter::Open(argv[2], error);
    if (!wav) {
        std::fprintf(stderr, "homestead_tunes: %s\n", error.c_str());
        return 1;
    }
    wav->Write(pcm.data(), static_cast<int>(pcm.size() / AudioFormat::Channels));
    return wav->Close() ? 0 : 1;
}
