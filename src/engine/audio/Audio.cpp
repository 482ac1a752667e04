/*
 * Forwards each sound request to the one installed sink and drops it when there is none, so
 * callers need no check of their own.
 */
#include "engine/audio/Audio.h"

namespace {
AudioSink* installed = nullptr;
}

namespace Audio {
void Play(std::string_view sound, float gain, int minFramesApart) {
    // Pitch and pan keep the defaults of SoundCue.
    SoundCue cue;
    cue.gain = gain;
    cue.minFramesApart = minFramesApart;
    Play(sound, cue);
}
void Play(std::string_view sound, const SoundCue& cue) {
    if (installed != nullptr) {
        installed->Play(sound, cue);
    }
}
void Loop(std::string_view sound, bool on) {
    if (installed != nullptr) {
        installed->Loop(sound, on);
    }
}
void Music(std::string_view tune) {
    if (installed != nullptr) {
        installed->Music(tune);
    }
}
void StopLoops() {
    if (installed != nullptr) {
        installed->StopLoops();
    }
}
void Pause() {
    if (installed != nullptr) {
        installed->Pause();
    }
}
void Resume() {
    if (installed != nullptr) {
        installed->Resume();
    }
}
AudioSink* Use(AudioSink* sink) {
    // Handed back so the caller can reinstall it later; neither sink is deleted here.
    AudioSink* previous = installed;
    installed = sink;
    return previous;
}
}  // namespace Audio
