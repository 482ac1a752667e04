#include "app/BrowserMusic.h"

#ifdef __EMSCRIPTEN__
#include "engine/audio/AudioFormat.h"
#include "engine/log/Debug.h"

#include <emscripten.h>

#include <string>

extern "C" void homestead_fetch_music(int index, const char* url, int sampleRate);  // backend/web/Page.js

namespace {
struct Fetching {
    AudioEngine* engine = nullptr;
    std::vector<std::string> names;  // by the index the page gives back
};

Fetching& State() {
    static Fetching state;
    return state;
}
}  // namespace

void BrowserMusic::DeliverTo(AudioEngine* engine) { State().engine = engine; }

void BrowserMusic::FetchAll(const std::vector<Tune>& tunes) {
    Fetching& state = State();
    for (const Tune& tune : tunes) {
        state.names.push_back(tune.name);
        const std::string url = "music/" + tune.name + ".opus";
        homestead_fetch_music(static_cast<int>(state.names.size() - 1), url.c_str(), AudioFormat::SampleRate);
    }
}

// The page's answer: `frames` frames of interleaved stereo, or frames < 0 when the tune could
// not be had (the game then plays without it, as the desktop does without a soundfont).
extern "C" EMSCRIPTEN_KEEPALIVE void homestead_music_arrived(int index, const float* samples, int frames) {
    Fetching& state = State();
    if (index < 0 || static_cast<size_t>(index) >= state.names.size() || state.engine == nullptr) {
        return;
    }
    std::vector<float> loop;
    if (frames > 0 && samples != nullptr) {
        loop.assign(samples, samples + static_cast<std::ptrdiff_t>(frames) * AudioFormat::Channels);
    }
    state.engine->ProvideTune(state.names[static_cast<size_t>(index)], std::move(loop));
}
#else
void BrowserMusic::DeliverTo(AudioEngine*) {}
void BrowserMusic::FetchAll(const std::vector<Tune>&) {}
#endif
