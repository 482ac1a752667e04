#pragma once

#include "engine/audio/Synth.h"

#include <string>
#include <string_view>
#include <vector>

// One row of a game's table of sounds: what it is called, how it is made, how loud, how many may
// sound at once, and whether it repeats until stopped (a buzz, a pour).
struct SoundDef {
    std::string name;
    std::vector<Tone> tones;
    float gain = 1.0f;  // the sound's peak, 0..1 (the tones are scaled to fit it)
    int voiceLimit = 4;
    bool loop = false;
};

// A sound made and ready to mix.
struct SoundClip {
    std::string name;
    std::vector<float> samples;  // mono, AudioFormat::SampleRate, peak 1
    float gain = 1.0f;
    int voiceLimit = 4;
    bool loop = false;
};

// Every sound of the table, synthesised once. Sounds are found by name at the call and by index
// in the mixer.
class SoundBank {
public:
    explicit SoundBank(const std::vector<SoundDef>& table);
    // The index of `name`, or -1.
    int Find(std::string_view name) const;
    const SoundClip& Clip(int index) const { return clips[static_cast<size_t>(index)]; }
    int Count() const { return static_cast<int>(clips.size()); }

private:
    std::vector<SoundClip> clips;
};
