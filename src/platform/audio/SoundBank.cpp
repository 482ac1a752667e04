#include "platform/audio/SoundBank.h"

#include "platform/audio/AudioFormat.h"

SoundBank::SoundBank(const std::vector<SoundDef>& table) {
    clips.reserve(table.size());
    for (const SoundDef& def : table) {
        clips.push_back({def.name, Synthesise(def.tones, AudioFormat::SampleRate), def.gain, def.voiceLimit, def.loop});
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
