#pragma once

#include "app/RunOptions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/WavWriter.h"
#include "engine/loop/Engine.h"

#include <memory>
#include <string>

class AudioDevice;

// The sound of a game run, from start to end of the run:
//  - always: the game's Audio calls log "sound: NAME" (info level, so only --log and --verbose
//    show them);
//  - in the window, or with --audio-out: the sounds and music are made and mixed; the window
//    plays them on the sound card, --audio-out writes the same mix to a WAV file (headless in
//    step with the fixed frame time, so the same run gives the same file);
//  - every frame it follows the volumes and mutes in the preferences store (Settings.*), the M
//    key (all sound off and on) and the scene's music.
// Headless without --audio-out nothing is synthesised, mixed or written.
class AudioRun {
public:
    // `wav`: the opened --audio-out file, or null. Nothing here stops a run: a missing sound
    // device or soundfont is a warning on the log.
    AudioRun(Engine& engine, const RunOptions& options, std::unique_ptr<WavWriter> wav);
    ~AudioRun();
    AudioRun(const AudioRun&) = delete;
    AudioRun& operator=(const AudioRun&) = delete;

    // The most the mix's limiter has taken off so far, dB.
    float LargestLimiting() const { return audio->LargestLimiting(); }
    // The run is over: the sound device stops and the sound file gets its header. False (and
    // an error on the log) when the file could not be written in full, so the run can say so
    // in its exit status. Called again, or by the destructor, it does nothing more.
    bool FinishSoundFile();

private:
    void EndOfFrame();
    void Follow();

    Engine& engine;
    const bool headless;
    bool keyMuted = false;
    const bool commandLineMuted;
    std::unique_ptr<WavWriter> wav;
    std::unique_ptr<AudioEngine> audio;
    std::unique_ptr<AudioDevice> device;
    AudioSink* previous = nullptr;
    int hook = 0;
    long long framesEnded = 0;
    long long sceneLoads = 0;
    bool soundFileFailed = false;
};
