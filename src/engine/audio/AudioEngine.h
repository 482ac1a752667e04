#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MusicRenderer.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Tune.h"
#include "engine/audio/TuneLibrary.h"
#include "engine/audio/WavWriter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The player's choice of loudness, as the preferences store holds it.
struct AudioSettings {
    int soundVolume = 100;  // 0..100
    int musicVolume = 100;
    bool soundMuted = false;
    bool musicMuted = false;
    bool allMuted = false;   // --mute, or key M in the window
};

// The sound of one run: logs every sound started ("sound: chop", info level) and, when `mixing`,
// makes the sounds (SoundBank), the music (MusicRenderer) and the mix (Mixer). Without mixing it
// only logs: a headless run without --audio-out does no sound work.
//
// Threads: Render() may run on the device's thread; every other call comes from the game's and
// takes the lock the device runner installs (SetLock) around its changes to the mixer.
class AudioEngine : public AudioSink {
public:
    AudioEngine(const std::vector<SoundDef>& sounds, std::vector<Tune> tunes, bool mixing);

    void Play(std::string_view sound, const SoundCue& cue) override;
    void Loop(std::string_view sound, bool on) override;
    void Music(std::string_view tune) override;
    void Pause() override;
    void Resume() override;

    // The plays of a sound vary (pitch, level, take) from a generator of the sound's own, seeded
    // from the run's seed: the same seed gives the same WAV byte for byte, and the game's own
    // random generator, which drives the play, never gives a number to the sound.
    void SeedVariation(std::uint64_t seed);

    void Apply(const AudioSettings& settings);
    // The end of a game frame: spacing (Play's minFramesApart) counts these.
    void EndFrame();
    // A scene change: loops of the old scene stop.
    void StopLoops() override;
    // Loads the soundfont; without one there is music no more, said once as a warning. With
    // `inBackground` every tune is made on a thread from now on (the window); else each tune is
    // made when first asked for (headless, repeatable).
    void OpenMusic(const std::string& soundfontPath, bool inBackground = false);
    // No soundfont here: the loops come from outside (the browser decodes pre-rendered tunes) and
    // are handed in with ProvideTune, each heard from the moment it is there.
    void ExpectProvidedMusic();
    void ProvideTune(const std::string& name, std::vector<float> loop);
    // Every mixed sample also goes to `recorder` (not owned; null for none).
    void Record(WavWriter* recorder) { this->recorder = recorder; }
    void SetLock(std::function<void(bool locked)> lock) { this->lock = std::move(lock); }

    // The next `frames` frames of the mix (silence without mixing); never allocates.
    void Render(std::int16_t* out, int frames);
    // Headless: mixes and records up to `seconds` of game time since the start.
    void RenderUntil(double seconds);

    bool mixing() const { return mixer.has_value(); }
    // The most the mix's limiter has taken off so far, dB; 0 without mixing.
    float LargestLimiting() const { return mixer ? mixer->LargestReductionDb() : 0.0f; }
    const std::string& musicPlaying() const { return currentTune; }

private:
    template <typename F>
    void Locked(F&& change) {
        if (lock) {
            lock(true);
        }
        change();
        if (lock) {
            lock(false);
        }
    }
    int Known(std::string_view sound);
    // A number in [0, 1) from the sound's own generator.
    float Vary();

    std::vector<std::string> names;
    std::vector<bool> logged;
    std::uint64_t variation = 0;
    int startsThisFrame = 0;
    int key = 0;  // of the tune playing, semitones above C
    float musicLevel = 1.0f;
    std::optional<SoundBank> bank;
    std::optional<Mixer> mixer;
    std::vector<Tune> tunes;
    void ShowMusic();

    std::unique_ptr<TuneLibrary> music;
    std::string currentTune;
    bool musicShown = true;  // the mixer plays currentTune's loop, or knows there is none
    std::set<std::string, std::less<>> loopsOn;
    std::set<std::string, std::less<>> unknownSaid;
    std::optional<AudioSettings> applied;
    std::function<void(bool)> lock;
    WavWriter* recorder = nullptr;
    std::uint64_t framesRendered = 0;
    int pauses = 0;
    long long frame = 0;
    std::vector<long long> lastStarted;  // per sound, the frame it last started
};
