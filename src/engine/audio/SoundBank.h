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
    // Takes of the sound, each with its own grain of noise and a slightly other pitch, so a sound
    // heard dozens of times a minute is never twice the same buffer. 1: one take.
    int variants = 1;
    // The music steps back while it plays (the win and lose stings).
    bool ducksMusic = false;
    // Played in the key of the scene's tune (Tune::key), so a sting belongs to the tune under it.
    bool keyed = false;
    // Sounds that came after the log's "sound: NAME" lines were settled are heard but not logged,
    // so the log of a run reads line for line as it did before they existed.
    bool logged = true;
};

// A sound made and ready to mix.
struct SoundClip {
    std::string name;
    std::vector<float> samples;  // mono, AudioFormat::SampleRate, peak 1: the first take
    float gain = 1.0f;
    int voiceLimit = 4;
    bool loop = false;
    bool ducksMusic = false;
    bool keyed = false;
    std::vector<std::vector<float>> otherTakes;  // the variants after the first, each peak 1

    int Takes() const { return 1 + static_cast<int>(otherTakes.size()); }
    const std::vector<float>& Take(int take) const {
        return take <= 0 || take > static_cast<int>(otherTakes.size()) ? samples : otherTakes[static_cast<size_t>(take - 1)];
    }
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
