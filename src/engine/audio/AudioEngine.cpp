#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioFormat.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr int ChunkFrames = 1024;
// Each play a little off the last: pitch within 3 % either way, level within 8 % (under 1 dB).
constexpr float PitchSpread = 0.03f;
constexpr float GainSpread = 0.08f;
// Sounds started in one frame (the level's last: a cut, a stage, a praise, the win) come one
// after the other, this far apart, instead of stacking into one peak for the limiter to crush.
constexpr int StaggerFrames = AudioFormat::SampleRate * 35 / 1000;
constexpr int MostStaggered = 4;
// The volume control's range: 100 is full, every step of 1 is VolumeRangeDb / 100 quieter, and
// 0 is silence. A step of the settings panel is then the same change of loudness anywhere on
// its scale, where a straight share of full scale crowds all of the change into its low end.
constexpr float VolumeRangeDb = 30.0f;

float Loudness(int volume, bool muted) {
    const int v = std::clamp(volume, 0, 100);
    if (muted || v == 0) {
        return 0.0f;
    }
    return std::pow(10.0f, -VolumeRangeDb * static_cast<float>(100 - v) / 100.0f / 20.0f);
}
}  // namespace

AudioEngine::AudioEngine(const std::vector<SoundDef>& sounds, std::vector<Tune> tunes, bool mixing)
    : tunes(std::move(tunes)) {
    for (const SoundDef& def : sounds) {
        names.push_back(def.name);
        logged.push_back(def.logged);
    }
    SeedVariation(1);
    lastStarted.assign(names.size(), -1);
    if (mixing) {
        bank.emplace(sounds);
        mixer.emplace(*bank);
    }
}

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

void AudioEngine::SeedVariation(std::uint64_t seed) { variation = seed ^ 0x5a17c0ffee5eedULL; }

float AudioEngine::Vary() {
    // SplitMix64: small, fast and plenty for a few numbers a play.
    std::uint64_t z = (variation += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ULL << 24);
}

void AudioEngine::Play(std::string_view sound, const SoundCue& cue) {
    const int index = Known(sound);
    if (index < 0) {
        return;
    }
    long long& last = lastStarted[static_cast<size_t>(index)];
    if (cue.minFramesApart > 0 && last >= 0 && frame - last < cue.minFramesApart) {
        return;
    }
    last = frame;
    if (logged[static_cast<size_t>(index)]) {
        Debug::Log("sound: " + std::string(sound));
    }
    const float pitchJitter = 1.0f + PitchSpread * (2.0f * Vary() - 1.0f);
    const float gainJitter = 1.0f + GainSpread * (2.0f * Vary() - 1.0f);
    const float takeDraw = Vary();
    if (!mixer) {
        return;
    }
    const SoundClip& clip = bank->Clip(index);
    SoundPlay play;
    play.gain = cue.gain * gainJitter;
    // A sting keeps to the key of the tune; everything else wanders a little around its pitch.
    play.rate = cue.pitch * (clip.keyed ? std::pow(2.0f, static_cast<float>(key) / 12.0f) : pitchJitter);
    play.pan = cue.pan;
    play.take = std::min(clip.Takes() - 1, static_cast<int>(takeDraw * static_cast<float>(clip.Takes())));
    play.delayFrames = std::min(startsThisFrame, MostStaggered) * StaggerFrames;
    ++startsThisFrame;
    Locked([&] { mixer->Play(index, play); });
}

void AudioEngine::Loop(std::string_view sound, bool on) {
    const auto at = loopsOn.find(sound);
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
        Locked([&] { on ? static_cast<void>(mixer->StartLoop(index)) : mixer->StopLoop(index); });
    }
}

void AudioEngine::StopLoops() {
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

void AudioEngine::Music(std::string_view tune) {
    if (tune == currentTune) {
        return;  // a scene of the same tune: it plays on where it was
    }
    currentTune = std::string(tune);
    const auto named = std::find_if(tunes.begin(), tunes.end(), [&](const Tune& t) { return t.name == tune; });
    key = named != tunes.end() ? named->key : 0;
    musicLevel = named != tunes.end() ? named->level : 1.0f;
    musicShown = false;
    ShowMusic();
}

void AudioEngine::EndFrame() {
    ++frame;
    startsThisFrame = 0;
    if (!musicShown) {
        ShowMusic();
    }
}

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
        mixer->SetMusic(loop != nullptr ? loop->data() : nullptr, loop != nullptr ? loop->size() / 2 : 0, musicLevel);
    });
}

void AudioEngine::Pause() {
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
    const auto target = static_cast<std::uint64_t>(std::max(0.0, std::floor(seconds * AudioFormat::SampleRate + 0.5)));
    std::array<std::int16_t, ChunkFrames * AudioFormat::Channels> chunk{};
    while (framesRendered < target) {
        const int n = static_cast<int>(std::min<std::uint64_t>(ChunkFrames, target - framesRendered));
        Render(chunk.data(), n);
        framesRendered += static_cast<std::uint64_t>(n);
    }
}
