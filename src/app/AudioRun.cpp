#include "app/AudioRun.h"

#include "app/BrowserMusic.h"
#include "game/audio/SoundTable.h"
#include "game/audio/Tunes.h"
#include "game/settings/SettingsKeys.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"

#include <cstdio>
#include <string>

#ifdef HOMESTEAD_HAVE_WINDOW
#include "backend/audio/AudioDevice.h"
#else
// No sound card without the window's SDL: the member stays empty, but its type must be whole.
class AudioDevice {};
#endif

namespace {
// Read at every frame, so the keys are made once: an idle frame allocates nothing.
AudioSettings StoredSettings() {
    static const std::string soundVolume = SettingsKeys::SoundVolume;
    static const std::string musicVolume = SettingsKeys::MusicVolume;
    static const std::string soundMuted = SettingsKeys::SoundMuted;
    static const std::string musicMuted = SettingsKeys::MusicMuted;
    AudioSettings s;
    s.soundVolume = PlayerPrefs::GetInt(soundVolume, SettingsKeys::DefaultVolume);
    s.musicVolume = PlayerPrefs::GetInt(musicVolume, SettingsKeys::DefaultVolume);
    s.soundMuted = PlayerPrefs::GetInt(soundMuted, 0) != 0;
    s.musicMuted = PlayerPrefs::GetInt(musicMuted, 0) != 0;
    return s;
}
}  // namespace

AudioRun::AudioRun(Engine& engine, const RunOptions& options, std::unique_ptr<WavWriter> wavFile)
    : engine(engine), headless(options.headless), commandLineMuted(options.mute), wav(std::move(wavFile)) {
    const bool mixing = !options.headless || wav != nullptr;
    audio = std::make_unique<AudioEngine>(GameSounds(), GameTunes(), mixing);
    audio->Record(wav.get());
    audio->SeedVariation(options.seed);
    if (mixing) {
#ifdef __EMSCRIPTEN__
        audio->ExpectProvidedMusic();  // rendered when the site was built, fetched by the page
        BrowserMusic::DeliverTo(audio.get());
#else
        audio->OpenMusic(FindSoundfont(), !options.headless);
#endif
    }
    Follow();  // the settings and the music of the start scene, from the first sample
#ifdef HOMESTEAD_HAVE_WINDOW
    if (!options.headless) {
        std::string deviceError;
        device = AudioDevice::Open(*audio, deviceError);
        if (!device) {
            // One line for the player; the log keeps the libraries' reason.
            std::fprintf(stderr, "homestead: no sound device: playing silently\n");
            Debug::LogWarning("No sound device: " + deviceError);
        }
    }
#endif
    previous = Audio::Use(audio.get());
    hook = engine.AddFrameEndHook([this] { EndOfFrame(); });
}

AudioRun::~AudioRun() {
    if (hook != 0) {
        engine.RemoveFrameEndHook(hook);
    }
    Audio::Use(previous);
    BrowserMusic::DeliverTo(nullptr);
    FinishSoundFile();
}

bool AudioRun::FinishSoundFile() {
    device.reset();  // the callback stops before the engine it reads goes
    if (wav) {
        audio->Record(nullptr);
        if (!wav->Close()) {
            soundFileFailed = true;
            Debug::LogError("The sound file could not be written in full");
        }
        wav.reset();
    }
    return !soundFileFailed;
}

void AudioRun::EndOfFrame() {
    audio->EndFrame();
    Follow();
    if (headless && wav) {
        // Real frames of the fixed frame time, not game time: a slowed game still sounds in step.
        ++framesEnded;
        audio->RenderUntil(static_cast<double>(framesEnded) * engine.fixedFrameTime);
    } else if (wav && !device) {
        // A window without a sound device: the file still gets the run's sound, on the wall clock.
        audio->RenderUntil(engine.time().realTime);
    }
}

void AudioRun::Follow() {
    if (Input::GetKeyDown(KeyCode::M)) {
        keyMuted = !keyMuted;
    }
    AudioSettings settings = StoredSettings();
    settings.allMuted = commandLineMuted || keyMuted;
    audio->Apply(settings);
    if (engine.SceneLoadCount() != sceneLoads) {
        sceneLoads = engine.SceneLoadCount();
        audio->StopLoops();
    }
    audio->Music(engine.HasScene() ? TuneOfScene(engine.scene().name()) : std::string());
}
