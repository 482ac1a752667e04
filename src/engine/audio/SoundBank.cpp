#include "engine/audio/SoundBank.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float LoopSeamSeconds = 0.02f;

// A loop made as it is would jump at its seam (the filter starts from rest, the noise does not
// line up): it is made a little longer and its overhang faded into its start.
std::vector<float> SeamlessLoop(std::vector<Tone> tones) {
    const std::vector<float> plain = Synthesise(tones, AudioFormat::SampleRate);
    for (Tone& tone : tones) {
        tone.seconds += LoopSeamSeconds;
    }
    std::vector<float> longer = Synthesise(tones, AudioFormat::SampleRate);
    const size_t length = plain.size();
    const size_t seam = std::min(longer.size() - length, length);
    for (size_t i = 0; i < seam; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(seam);
        longer[i] = longer[i] * in + longer[length + i] * (1.0f - in);
    }
    longer.resize(length);
    return longer;
}
}  // namespace

SoundBank::SoundBank(const std::vector<SoundDef>& table) {
    clips.reserve(table.size());
    for (const SoundDef& def : table) {
        std::vector<float> samples = def.loop ? SeamlessLoop(def.tones) : Synthesise(def.tones, AudioFormat::SampleRate);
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
        clips.push_back({def.name, std::move(samples), std::clamp(def.gain, 0.0f, 1.0f), def.voiceLimit, def.loop});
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
