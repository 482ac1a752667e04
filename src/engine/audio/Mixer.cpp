#include "engine/audio/Mixer.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int BlockFrames = 256;
// Per-sample steps: a volume glides in about 5 ms, a stopped loop fades in about 20 ms, the
// limiter lets go over about 100 ms.
constexpr float VolumeStep = 1.0f / (0.005f * AudioFormat::SampleRate);
constexpr float FadeStep = 1.0f / (0.02f * AudioFormat::SampleRate);
const float LimiterRelease = std::exp(-1.0f / (0.1f * AudioFormat::SampleRate));

float Toward(float value, float target, float step) {
    if (value < target) {
        return std::min(target, value + step);
    }
    return std::max(target, value - step);
}

std::int16_t ToPcm(float x) {
    const float scaled = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
    return static_cast<std::int16_t>(std::lrint(scaled));
}
}  // namespace

Mixer::Mixer(const SoundBank& bank) : bank(bank) {}

bool Mixer::Play(int index, float gain) {
    if (index < 0 || index >= bank.Count() || bank.Clip(index).samples.empty()) {
        return false;
    }
    const SoundClip& clip = bank.Clip(index);
    Voice* chosen = nullptr;
    if (VoicesOf(index) >= std::max(1, clip.voiceLimit)) {
        for (Voice& v : voices) {
            if (v.sound == index && (chosen == nullptr || v.startedAt < chosen->startedAt)) {
                chosen = &v;
            }
        }
    }
    if (chosen == nullptr) {
        for (Voice& v : voices) {
            if (v.sound < 0) {
                chosen = &v;
                break;
            }
        }
    }
    if (chosen == nullptr) {
        // Every voice is busy: the oldest one of all gives way.
        chosen = &*std::min_element(voices.begin(), voices.end(),
                                    [](const Voice& a, const Voice& b) { return a.startedAt < b.startedAt; });
    }
    *chosen = Voice{index, 0, gain * clip.gain, 1.0f, false, ++starts};
    return true;
}

bool Mixer::StartLoop(int index) {
    for (Voice& v : voices) {
        if (v.sound == index) {
            v.stopping = false;  // a loop asked for again while fading out picks up again
            return true;
        }
    }
    return Play(index);
}

void Mixer::StopLoop(int index) {
    for (Voice& v : voices) {
        if (v.sound == index) {
            v.stopping = true;
        }
    }
}

void Mixer::SetMusic(const float* stereo, std::size_t frames) {
    music = frames > 0 ? stereo : nullptr;
    musicFrames = music != nullptr ? frames : 0;
    musicPosition = 0;
}

void Mixer::SetVolumes(float sound, float music, bool glide) {
    soundTarget = std::clamp(sound, 0.0f, 1.0f);
    musicTarget = std::clamp(music, 0.0f, 1.0f);
    if (!glide) {
        soundVolume = soundTarget;
        musicVolume = musicTarget;
    }
}

int Mixer::ActiveVoices() const {
    return static_cast<int>(std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.sound >= 0; }));
}

int Mixer::VoicesOf(int index) const {
    return static_cast<int>(
        std::count_if(voices.begin(), voices.end(), [index](const Voice& v) { return v.sound == index; }));
}

void Mixer::Render(std::int16_t* out, int frames) {
    while (frames > 0) {
        const int n = std::min(frames, BlockFrames);
        RenderBlock(out, n);
        out += static_cast<std::ptrdiff_t>(n) * AudioFormat::Channels;
        frames -= n;
    }
}

void Mixer::RenderBlock(std::int16_t* out, int frames) {
    if (paused) {
        std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * AudioFormat::Channels, std::int16_t{0});
        return;
    }
    std::array<float, BlockFrames> effects{};
    for (Voice& v : voices) {
        if (v.sound < 0) {
            continue;
        }
        const SoundClip& clip = bank.Clip(v.sound);
        const std::size_t length = clip.samples.size();
        for (int i = 0; i < frames; ++i) {
            if (v.position >= length) {
                if (!clip.loop) {
                    v.sound = -1;
                    break;
                }
                v.position = 0;
            }
            if (v.stopping) {
                v.fade -= FadeStep;
                if (v.fade <= 0.0f) {
                    v.sound = -1;
                    break;
                }
            }
            effects[static_cast<size_t>(i)] += clip.samples[v.position++] * v.gain * v.fade;
        }
    }
    for (int i = 0; i < frames; ++i) {
        soundVolume = Toward(soundVolume, soundTarget, VolumeStep);
        musicVolume = Toward(musicVolume, musicTarget, VolumeStep);
        float left = effects[static_cast<size_t>(i)] * soundVolume;
        float right = left;
        if (music != nullptr) {
            left += music[musicPosition * 2] * musicVolume;
            right += music[musicPosition * 2 + 1] * musicVolume;
            if (++musicPosition >= musicFrames) {
                musicPosition = 0;
            }
        }
        left *= Master;
        right *= Master;
        // A peak limiter without look-ahead: the envelope jumps to any louder sample at once, so
        // the gain it gives always brings that sample under the ceiling, then recovers slowly.
        const float peak = std::max(std::abs(left), std::abs(right));
        limiterEnvelope = std::max(peak, limiterEnvelope * LimiterRelease);
        const float gain = limiterEnvelope > Ceiling ? Ceiling / limiterEnvelope : 1.0f;
        out[2 * i] = ToPcm(left * gain);
        out[2 * i + 1] = ToPcm(right * gain);
    }
}
