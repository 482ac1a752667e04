#include "platform/audio/SoundBank.h"

#include "platform/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>

SoundBank::SoundBank(const std::vector<SoundDef>& table) {
    clips.reserve(table.size());
    for (const SoundDef& def : table) {
        std::vector<float> samples = Synthesise(def.tones, AudioFormat::SampleRate);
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
