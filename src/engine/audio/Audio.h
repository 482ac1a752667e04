#pragma once

#include <string_view>

// Where the game's sound requests go: the audio engine of a run (AudioEngine), or nothing.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void Play(std::string_view sound, float gain, int minFramesApart) = 0;
    virtual void Loop(std::string_view sound, bool on) = 0;
    virtual void Music(std::string_view tune) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

// What game code calls: a sound by its name from the game's table (src/game/audio/SoundTable.cpp).
// Game code never knows whether anything is heard; with no sink installed (unit tests, a
// headless run without sound) every call does nothing.
//   Audio::Play("chop");
//   Audio::Loop("shear-buzz", touchingWool);   // every frame; starts and stops with the flag
namespace Audio {
// `minFramesApart`: a sound asked for again sooner (a count running, tufts by the dozen) is let
// go, so a stream of events gives an even patter instead of a pile.
void Play(std::string_view sound, float gain = 1.0f, int minFramesApart = 0);
void Loop(std::string_view sound, bool on);
void Music(std::string_view tune);
// Counted: music and effects stay paused until every Pause has had its Resume.
void Pause();
void Resume();
// Installs `sink` (not owned; null for none). Returns the one installed before.
AudioSink* Use(AudioSink* sink);
}  // namespace Audio
