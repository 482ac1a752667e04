/*
 * Turns requests for sounds, loops, music, pauses and volumes into calls on an optional mixer, and
 * pulls the mixed samples out in blocks. A sound's place in the table is its index in the names,
 * the start frames and the bank alike, so their orders must agree. Without a mixer the checks,
 * logs and bookkeeping still run and Render gives silence. EndFrame must come once a frame: it
 * counts the frames behind the repeat limit in Play and retries a tune that was not ready.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/AudioFormat.h"
#include "platform/log/Debug.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr int ChunkFrames = 1024;

// Percent to gain: 50 gives 0.5, 150 is held at 1, and muting wins over the volume.
float Loudness(int volume, bool muted) { return muted ? 0.0f : static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f; }
}  // namespace

AudioEngine::AudioEngine(const std::vector<SoundDef>& sounds, std::vector<Tune> tunes, bool mixing)
    : tunes(std::move(tunes)) {
    for (const SoundDef& def : sounds) {
        names.push_back(def.name);
    }
    // -1 marks a sound that has not started yet, which Play lets through whatever its limit.
    lastStarted.assign(names.size(), -1);
    if (mixing) {
        bank.emplace(sounds);
        mixer.emplace(*bank);
    }
}

// Gives the sound's index, or -1 for an unknown name, warning once per name: insert reports
// whether the name was new.
int AudioEngine::Known(std::string_view sound) {
    const auto at = std::find(names.begin(), names.end(), sound);
    if (at == names.end()) {
        if (unknownSaid.insert(std::string(sound)).second) {
            Debug::LogWarning("No sound named " + std::string(sound));
        }
        return -1;
    }
    return static_cast<int>(at - names.begin());
}

void AudioEngine::Play(std::string_view sound, float gain, int minFramesApart) {
    const int index = Known(sound);
    if (index < 0) {
        return;
    }
    long long& last = lastStarted[static_cast<size_t>(index)];
    // With a limit of 3, a sound started in frame 10 is dropped in frames 11 and 12 and plays in
    // 13. A dropped call leaves the start frame alone, so a steady stream still sounds every third
    // frame.
    if (minFramesApart > 0 && last >= 0 && frame - last < minFramesApart) {
        return;
    }
    last = frame;
    Debug::Log("sound: " + std::string(sound));
    if (mixer) {
        Locked([&] { mixer->Play(index, gain); });
    }
}

void AudioEngine::Loop(std::string_view sound, bool on) {
    const auto at = loopsOn.find(sound);
    // Acts on changes alone. Past this check, turning off means the name was found, so the erase
    // below has a valid iterator.
    if (on == (at != loopsOn.end())) {
        return;
    }
    const int index = Known(sound);
    if (index < 0) {
        return;
    }
    if (on) {
        loopsOn.insert(std::string(sound));
        Debug::Log("sound: " + std::string(sound));
    } else {
        loopsOn.erase(at);
    }
    if (mixer) {
        // The cast makes both arms of the conditional void.
        Locked([&] { on ? static_cast<void>(mixer->StartLoop(index)) : mixer->StopLoop(index); });
    }
}

void AudioEngine::StopLoops() {
    // Loop erases from loopsOn, so the walk goes over a copy.
    for (const std::string& sound : std::vector<std::string>(loopsOn.begin(), loopsOn.end())) {
        Loop(sound, false);
    }
}

void AudioEngine::OpenMusic(const std::string& soundfontPath, bool inBackground) {
    if (!mixer) {
        return;
    }
    std::string error;
    std::unique_ptr<MusicRenderer> renderer = MusicRenderer::Open(soundfontPath, error);
    if (!renderer) {
        Debug::LogWarning("No music: " + error);
        return;
    }
    music = std::make_unique<TuneLibrary>(tunes, std::move(renderer));
    if (inBackground) {
        music->PrepareAllInBackground();
    }
}

void AudioEngine::ExpectProvidedMusic() {
    if (mixer) {
        music = TuneLibrary::Provided(tunes);
    }
}

void AudioEngine::ProvideTune(const std::string& name, std::vector<float> loop) {
    if (music) {
        music->Provide(name, std::move(loop));
        if (name == currentTune) {
            musicShown = false;  // the next frame's end starts it
        }
    }
}

// Asking for the current tune again does not restart it; an empty name means silence.
void AudioEngine::Music(std::string_view tune) {
    if (tune == currentTune) {
        return;
    }
    currentTune = std::string(tune);
    musicShown = false;
    ShowMusic();
}

void AudioEngine::EndFrame() {
    ++frame;
    if (!musicShown) {
        ShowMusic();
    }
}

// Hands the current tune to the mixer. A tune still coming leaves musicShown false, so EndFrame
// tries again; having no library, no name or no samples counts as settled and gives silence.
void AudioEngine::ShowMusic() {
    if (!mixer) {
        musicShown = true;
        return;
    }
    const std::vector<float>* loop = nullptr;
    if (music && !currentTune.empty() && music->Find(currentTune, loop) == TuneLibrary::State::Coming) {
        // Silence until the thread has it; the old scene's tune does not play on meanwhile.
        Locked([&] { mixer->SetMusic(nullptr, 0); });
        return;
    }
    musicShown = true;
    Locked([&] {
        // Two floats make one stereo frame, so 96000 floats are 48000 frames.
        mixer->SetMusic(loop != nullptr ? loop->data() : nullptr, loop != nullptr ? loop->size() / 2 : 0);
    });
}

void AudioEngine::Pause() {
    // Pauses nest: after two Pause calls the mixer runs again at the second Resume. A Resume with
    // no pause open is ignored.
    if (++pauses == 1 && mixer) {
        Locked([&] { mixer->SetPaused(true); });
    }
}

void AudioEngine::Resume() {
    if (pauses > 0 && --pauses == 0 && mixer) {
        Locked([&] { mixer->SetPaused(false); });
    }
}

void AudioEngine::Apply(const AudioSettings& settings) {
    if (applied && applied->soundVolume == settings.soundVolume && applied->musicVolume == settings.musicVolume &&
        applied->soundMuted == settings.soundMuted && applied->musicMuted == settings.musicMuted &&
        applied->allMuted == settings.allMuted) {
        return;
    }
    // Must be read before applied is set, or the first settings would look like a later change.
    const bool first = !applied;
    applied = settings;
    if (!mixer) {
        return;
    }
    const float sound = Loudness(settings.soundVolume, settings.soundMuted || settings.allMuted);
    const float musicLevel = Loudness(settings.musicVolume, settings.musicMuted || settings.allMuted);
    Locked([&] { mixer->SetVolumes(sound, musicLevel, !first); });
}

void AudioEngine::Render(std::int16_t* out, int frames) {
    if (mixer) {
        mixer->Render(out, frames);
    } else {
        std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * AudioFormat::Channels, std::int16_t{0});
    }
    if (recorder != nullptr) {
        recorder->Write(out, frames);
    }
}

void AudioEngine::RenderUntil(double seconds) {
    // The target is a total since the start, not an amount to add, so rounding does not pile up
    // from call to call. With 2500 frames due, the loop renders 1024, 1024 and 452; a time already
    // reached renders nothing.
    const auto target = static_cast<std::uint64_t>(std::max(0.0, std::floor(seconds * AudioFormat::SampleRate + 0.5)));
    std::array<std::int16_t, ChunkFrames * AudioFormat::Channels> chunk{};
    while (framesRendered < target) {
        const int n = static_cast<int>(std::min<std::uint64_t>(ChunkFrames, target - framesRendered));
        Render(chunk.data(), n);
        framesRendered += static_cast<std::uint64_t>(n);
    }
}
