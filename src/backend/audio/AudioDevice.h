#pragma once

#include <memory>
#include <string>

class AudioEngine;

// The sound card through SDL2: its callback pulls the mix from `engine`, and the engine's changes
// from the game's thread take the device's lock. SDL_AUDIODRIVER picks the driver as usual
// (disk, dummy, pulseaudio...).
class AudioDevice {
public:
    // Null, with `error` set, when no device can be opened; the game then plays on silently.
    static std::unique_ptr<AudioDevice> Open(AudioEngine& engine, std::string& error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    explicit AudioDevice(AudioEngine& engine) : engine(engine) {}

private:
    AudioEngine& engine;
    unsigned int id = 0;
};
