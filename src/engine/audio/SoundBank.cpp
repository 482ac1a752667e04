#include "engine/audio/SoundBank.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr float LoopSeamSeconds = 0.02f;
// Every sound opens and closes with a short fade whatever its recipe says: a first or last
// sample away from zero is a click.
constexpr float EdgeFadeSeconds = 0.003f;
// How far apart the takes of a sound are in pitch, per take.
constexpr float TakeDetune = 0.025f;

// A loop made as it is would jump at its seam (the filter starts from rest, the noise does not
// line up): it is made a little longer and its overhang faded into its start.
std::vector<float> SeamlessLoop(std::vector<Tone> tones) {
    size_t length = 0;
    for (Tone& tone : tones) {
        length = std::max(length, static_cast<size_t>(std::lround(tone.at * AudioFormat::SampleRate) +
                                                      std::lround(tone.seconds * AudioFormat::SampleRate)));
        tone.seconds += LoopSeamSeconds;
    }
    std::vector<float> longer = Synthesise(tones, AudioFormat::SampleRate);
    const size_t seam = std::min(longer.size() - length, length);
    for (size_t i = 0; i < seam; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(seam);
        longer[i] = longer[i] * in + longer[length + i] * (1.0f - in);
    }
    longer.resize(length);
    return longer;
}
void FadeEdges(std::vector<float>& samples) {
    const size_t fade = std::min(samples.size() / 2, static_cast<size_t>(EdgeFadeSeconds * AudioFormat::SampleRate));
    for (size_t i = 0; i < fade; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(fade);
        samples[i] *= in;
        samples[samples.size() - 1 - i] *= in;
    }
}

void ToPeakOne(std::vector<float>& samples) {
    // Tones add up to peaks no one can tell from the numbers: each sound is brought to a peak
    // of exactly 1, and the row's gain alone says how loud it is.
    float peak = 0.0f;
    for (const float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    if (peak > 0.0f) {
        for (float& s : samples) {
            s /= peak;
        }
    }
}

// Take `take` of a one-shot sound: its own noise, its pitch a little off the first take's
// (alternately up and down).
std::vector<float> TakeOf(std::vector<Tone> tones, int take) {
    const float sign = take % 2 == 1 ? 1.0f : -1.0f;
    const float ratio = 1.0f + sign * TakeDetune * static_cast<float>((take + 1) / 2);
    for (Tone& tone : tones) {
        tone.startHz *= ratio;
        tone.endHz *= ratio;
    }
    std::vector<float> samples =
        Synthesise(tones, AudioFormat::SampleRate, 12345u + 7919u * static_cast<std::uint32_t>(take));
    FadeEdges(samples);
    ToPeakOne(samples);
    return samples;
}
}  // namespace

SoundBank::SoundBank(const std::vector<SoundDef>& table) {
    clips.reserve(table.size());
    for (const SoundDef& def : table) {
        SoundClip clip{def.name, {}, std::clamp(def.gain, 0.0f, 1.0f), def.voiceLimit, def.loop, def.ducksMusic,
                       def.keyed, {}};
        if (def.loop) {
            clip.samples = SeamlessLoop(def.tones);
            ToPeakOne(clip.samples);
        } else {
            clip.samples = TakeOf(def.tones, 0);
            for (int take = 1; take < def.variants; ++take) {
                clip.otherTakes.push_back(TakeOf(def.tones, take));
            }
        }
        clips.push_back(std::move(clip));
    }
}

int SoundBank::Find(std::string_view name) const {
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
