/*
 * Mixes sound effects and looped music into 16-bit stereo. Playing a sound claims a voice slot,
 * and rendering splits the request into blocks in which the voices are resampled and summed into
 * two effect channels, then joined by the music, scaled, limited and converted. Stopping a sound
 * or changing a volume mostly sets a flag or a target; the per-sample loops do the fading and free
 * a voice by setting its sound to -1. Voice positions, fades, delays and the limiter's envelope
 * carry over from block to block, so block edges are not heard.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float Rate = static_cast<float>(AudioFormat::SampleRate);
// Per-sample steps: a volume glides in about 5 ms, a loop fades in over 5 ms and out over 20 ms,
// a voice that gives way to a newer one fades in 4 ms, the limiter lets go over about 100 ms.
constexpr float VolumeStep = 1.0f / (0.005f * Rate);
constexpr float LoopInStep = 1.0f / (0.005f * Rate);
constexpr float FadeStep = 1.0f / (0.02f * Rate);
constexpr float GiveWayStep = 1.0f / (0.004f * Rate);
const float LimiterRelease = std::exp(-1.0f / (0.1f * Rate));
// The music goes down under a sting in about 60 ms and comes back over about 600 ms.
constexpr float DuckDownStep = (1.0f - Mixer::DuckedMusic) / (0.06f * Rate);
constexpr float DuckUpStep = (1.0f - Mixer::DuckedMusic) / (0.6f * Rate);
// Hard left or right is a quarter of the way to one speaker: placed, never lopsided.
constexpr float PanWidth = 0.25f;

// Moves in a straight line and lands exactly on the target, since the min and max stop any
// overshoot. A change of half the range therefore takes half the time the step was worked out for.
float Toward(float value, float target, float step) {
    if (value < target) {
        return std::min(target, value + step);
    }
    return std::max(target, value - step);
}

std::int16_t ToPcm(float x) {
    // Clamping comes first so the rounded value always fits 16 bits; -1 becomes -32767, the mirror
    // of +1.
    const float scaled = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
    return static_cast<std::int16_t>(std::lrint(scaled));
}

// Equal power, and the middle at unity on both sides.
void Sides(float pan, float& left, float& right) {
    // The angle runs from 0.75 to 1.25 times 45 degrees. Pan 0 gives 1.0 on both sides; pan 1
    // gives about 0.79 left and 1.18 right, whose squares still add up to 2.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) * PanWidth + 1.0f) * 0.785398163f;
    left = std::cos(angle) * 1.41421356f;
    right = std::sin(angle) * 1.41421356f;
}
}  // namespace

Mixer::Mixer(const SoundBank& bank) : bank(bank) {}

// Picks the slot the next play will overwrite and never returns null. It may also mark an older
// voice of the same sound as stopping, so call it only when a play is certain to follow.
Mixer::Voice* Mixer::VoiceFor(int index) {
    const SoundClip& clip = bank.Clip(index);
    Voice* oldest = nullptr;
    // A limit of zero or less still lets one voice play. Voices already fading out do not count,
    // so slightly more than the limit can sound for a moment.
    if (VoicesOf(index) >= std::max(1, clip.voiceLimit)) {
        for (Voice& v : voices) {
            if (v.sound == index && !v.stopping && (oldest == nullptr || v.startedAt < oldest->startedAt)) {
                oldest = &v;
            }
        }
    }
    Voice* free = nullptr;
    for (Voice& v : voices) {
        if (v.sound < 0) {
            free = &v;
            break;
        }
    }
    if (oldest != nullptr) {
        // With no spare slot there is nowhere for the old voice to fade, so its own slot is reused
        // at once.
        if (free == nullptr) {
            return oldest;
        }
        oldest->stopping = true;  // gives way, fading
        oldest->fade = std::min(oldest->fade, 1.0f);
        return free;
    }
    if (free != nullptr) {
        return free;
    }
    // Every voice is busy: the oldest one of all gives way.
    return &*std::min_element(voices.begin(), voices.end(),
                              [](const Voice& a, const Voice& b) { return a.startedAt < b.startedAt; });
}

bool Mixer::Play(int index, float gain) {
    SoundPlay play;
    play.gain = gain;
    return Play(index, play);
}

bool Mixer::Play(int index, const SoundPlay& play) {
    // An empty clip is refused here because a loop with no samples would have nothing to read in
    // MixVoice.
    if (index < 0 || index >= bank.Count() || bank.Clip(index).samples.empty()) {
        return false;
    }
    const SoundClip& clip = bank.Clip(index);
    Voice* chosen = VoiceFor(index);
    // Starting from a fresh Voice clears the position, fade and stopping flag of whatever used the
    // slot before.
    Voice v;
    v.sound = index;
    v.take = std::clamp(play.take, 0, clip.Takes() - 1);
    // The lower bound keeps the position moving forward, so a one-shot always reaches its end.
    v.rate = std::clamp(play.rate, 0.25f, 4.0f);
    Sides(play.pan, v.left, v.right);
    // Pan, play gain and clip gain become one factor a side: centred, 0.5 times 0.8 gives 0.4 on
    // each.
    v.left *= play.gain * clip.gain;
    v.right *= play.gain * clip.gain;
    // A loop rises from silence in MixVoice; a one-shot starts at full because SoundBank has
    // already faded its edges.
    v.fade = clip.loop ? 0.0f : 1.0f;
    v.delay = std::max(0, play.delayFrames);
    // Numbers the plays in order, which is how VoiceFor tells the oldest.
    v.startedAt = ++starts;
    *chosen = v;
    return true;
}

bool Mixer::StartLoop(int index, float pan) {
    for (Voice& v : voices) {
        // This also matches a voice that is fading out. It keeps its position and climbs from its
        // present level; the pan passed in applies only to a new voice.
        if (v.sound == index) {
            v.stopping = false;  // a loop asked for again while fading out picks up again
            return true;
        }
    }
    SoundPlay play;
    play.pan = pan;
    return Play(index, play);
}

void Mixer::StopLoop(int index) {
    for (Voice& v : voices) {
        if (v.sound == index) {
            // Only a flag: the voice keeps its slot until MixVoice has faded it to nothing.
            v.stopping = true;
        }
    }
}

void Mixer::SetMusic(const float* stereo, std::size_t frames, float level) {
    // The same buffer and length mean the same tune, so it plays on without a restart and takes
    // its new level at once.
    if (stereo == music.samples && frames == music.frames) {
        music.level = level;
        return;
    }
    const float step = 1.0f / (CrossfadeSeconds * Rate);
    if (music.samples != nullptr) {
        // The copy keeps position and fade, so the old tune goes on from where it was. There is
        // one leaving slot, so another change during a crossfade takes it over.
        leaving = music;
        leaving.fadeStep = -step;
    }
    // With null samples the slot stays empty and MixOut skips it, while the old tune still fades
    // away.
    music = MusicSlot{};
    if (stereo != nullptr && frames > 0) {
        music.samples = stereo;
        music.frames = frames;
        music.level = level;
        music.fadeStep = step;
    }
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
    // Counts delayed and fading voices too, unlike VoicesOf, which leaves out those that are
    // stopping.
    return static_cast<int>(std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.sound >= 0; }));
}

int Mixer::VoicesOf(int index) const {
    return static_cast<int>(std::count_if(voices.begin(), voices.end(),
                                          [index](const Voice& v) { return v.sound == index && !v.stopping; }));
}

// A smallest gain of 0.5 reads as about 6 dB.
float Mixer::LargestReductionDb() const { return -20.0f * std::log10(smallestGain); }

// A delayed sting counts before it is heard, and a stopping one no longer does, so the music
// starts back up during its fade.
bool Mixer::Ducking() const {
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& v) { return v.sound >= 0 && !v.stopping && bank.Clip(v.sound).ducksMusic; });
}

void Mixer::Render(std::int16_t* out, int frames) {
    while (frames > 0) {
        // Blocks fit fixed arrays on the stack: 600 frames are made as 256, 256 and 88.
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
    // Effects are summed apart from the music so each can have its own volume in MixOut.
    Block effectsLeft{};
    Block effectsRight{};
    for (Voice& v : voices) {
        if (v.sound < 0) {
            continue;
        }
        MixVoice(v, frames, effectsLeft, effectsRight);
    }
    MixOut(out, frames, effectsLeft, effectsRight);
}

void Mixer::MixVoice(Voice& v, int frames, Block& left, Block& right) {
    const SoundClip& clip = bank.Clip(v.sound);
    const std::vector<float>& samples = clip.Take(v.take);
    const float* data = samples.data();
    const std::size_t size = samples.size();
    const double length = static_cast<double>(size);
    // A one-shot ends at its last sample because interpolation needs one after it; a loop runs the
    // full length and wraps.
    const double end = clip.loop ? length : length - 1.0;
    const float fadeOut = clip.loop ? FadeStep : GiveWayStep;
    int i = 0;
    if (v.delay > 0) {
        // A delay may span blocks: 300 frames skip one whole block of 256, and the sound starts at
        // frame 44 of the next.
        i = std::min(v.delay, frames);
        v.delay -= i;
    }
    double position = v.position;
    for (; i < frames; ++i) {
        if (position >= end) {
            if (!clip.loop) {
                v.sound = -1;
                break;
            }
            // Subtracting the length rather than resetting to zero keeps the fraction, so the
            // loop's pitch does not jolt at the seam.
            position -= length;
        }
        if (v.stopping) {
            v.fade -= fadeOut;
            if (v.fade <= 0.0f) {
                v.sound = -1;
                break;
            }
        } else if (v.fade < 1.0f) {
            v.fade = std::min(1.0f, v.fade + LoopInStep);
        }
        // Between two samples, for a play a little off its own pitch; a loop's last sample
        // leads into its first.
        const auto at = static_cast<std::size_t>(static_cast<std::int64_t>(position));  // the signed conversion is the fast one
        // At position 10.25 the result is three quarters of sample 10 and one quarter of sample
        // 11.
        const auto frac = static_cast<float>(position - static_cast<double>(at));
        const std::size_t next = at + 1 < size ? at + 1 : 0;
        const float x = (data[at] + (data[next] - data[at]) * frac) * v.fade;
        left[static_cast<size_t>(i)] += x * v.left;
        right[static_cast<size_t>(i)] += x * v.right;
        position += v.rate;
    }
    v.position = position;
}

void Mixer::MixOut(std::int16_t* out, int frames, const Block& effectsLeft, const Block& effectsRight) {
    // Asked once a block, after the voices are mixed, so a sting that ended in this block has
    // already let go.
    const bool ducking = Ducking();
    for (int i = 0; i < frames; ++i) {
        soundVolume = Toward(soundVolume, soundTarget, VolumeStep);
        musicVolume = Toward(musicVolume, musicTarget, VolumeStep);
        duck = ducking ? Toward(duck, DuckedMusic, DuckDownStep) : Toward(duck, 1.0f, DuckUpStep);
        float left = effectsLeft[static_cast<size_t>(i)] * soundVolume;
        float right = effectsRight[static_cast<size_t>(i)] * soundVolume;
        for (MusicSlot* slot : {&music, &leaving}) {
            if (slot->samples == nullptr) {
                continue;
            }
            // The clamp holds an arrived tune at 1 although its step stays positive.
            slot->fade = std::clamp(slot->fade + slot->fadeStep, 0.0f, 1.0f);
            const float gain = slot->level * slot->fade * musicVolume * duck;
            left += slot->samples[slot->position * 2] * gain;
            right += slot->samples[slot->position * 2 + 1] * gain;
            if (++slot->position >= slot->frames) {
                slot->position = 0;
            }
            // Only a tune on its way out is cleared; from here on its samples are no longer read.
            if (slot->fadeStep < 0.0f && slot->fade <= 0.0f) {
                *slot = MusicSlot{};
            }
        }
        left *= Master;
        right *= Master;
        // A peak limiter without look-ahead: the envelope jumps to any louder sample at once, so
        // the gain it gives always brings that sample under the ceiling, then recovers slowly.
        const float peak = std::max(std::abs(left), std::abs(right));
        limiterEnvelope = std::max(peak, limiterEnvelope * LimiterRelease);
        // One gain for both sides keeps the stereo balance. A peak of 1.78 gives 0.5, which brings
        // it to exactly 0.89.
        const float gain = limiterEnvelope > Ceiling ? Ceiling / limiterEnvelope : 1.0f;
        smallestGain = std::min(smallestGain, gain);
        out[2 * i] = ToPcm(left * gain);
        out[2 * i + 1] = ToPcm(right * gain);
    }
}
