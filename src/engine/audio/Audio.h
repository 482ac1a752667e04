#pragma once

#include <string_view>

// How game code asks for one play of a sound.
struct SoundCue {
    float gain = 1.0f;
    // A sound asked for again sooner (a count running, tufts by the dozen) is let go, so a stream
    // of events gives an even patter instead of a pile.
    int minFramesApart = 0;
    // Where in a run of plays this one is: 1 as made, 1.12 a whole tone up (the tufts of a
    // sheep rising as it empties, the coins rising through the count).
    float pitch = 1.0f;
    // Where on the screen it happens, -1 left edge .. 1 right edge (ScreenPan).
    float pan = 0.0f;
};

// Where the game's sound requests go: the audio engine of a run (AudioEngine), or nothing.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void Play(std::string_view sound, const SoundCue& cue) = 0;
    virtual void Loop(std::string_view sound, bool on) = 0;
    virtual void Music(std::string_view tune) = 0;
    virtual void StopLoops() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

// What game code calls: a sound by its name from the game's table (the rows the flow and each
// game register: src/game/audio/SoundTable.h).
// Game code never knows whether anything is heard; with no sink installed (unit tests, a
// headless run without sound) every call does nothing.
//   Audio::Play("chop");
//   Audio::Loop("shear-buzz", touchingWool);   // every frame; starts and stops with the flag
namespace Audio {
void Play(std::string_view sound, float gain = 1.0f, int minFramesApart = 0);
void Play(std::string_view sound, const SoundCue& cue);
void Loop(std::string_view sound, bool on);
void Music(std::string_view tune);
// Every loop sounding stops (fading): a level's end panel is no place for the pour or the buzz.
void StopLoops();
// Counted: music and effects stay paused until every Pause has had its Resume.
void Pause();
void Resume();
// Installs `sink` (not owned; null for none). Returns the one installed before.
AudioSink* Use(AudioSink* sink);
}  // namespace Audio
