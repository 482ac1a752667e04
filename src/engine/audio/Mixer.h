#pragma once

#include "engine/audio/SoundBank.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The game's one mixer: effect voices and a music loop into 16-bit stereo. The same object feeds
// the sound device (from its callback) and the offline WAV writer, so what is heard and what is
// written are the same samples. Render() never allocates; the caller keeps the mixer and its
// inputs from being changed while it runs (the device runner locks around calls).
class Mixer {
public:
    static constexpr int MaxVoices = 32;
    // Below full scale, so a few sounds together stay clean before the limiter is needed.
    static constexpr float Master = 0.7f;
    // The limiter's ceiling: nothing louder ever reaches the output.
    static constexpr float Ceiling = 0.89f;

    explicit Mixer(const SoundBank& bank);

    // Starts sound `index` at `gain`. Past the sound's voice limit its oldest voice gives way.
    // False for an unknown index.
    bool Play(int index, float gain = 1.0f);
    // A looping sound: starts it if it is not sounding already; Stop fades it out.
    bool StartLoop(int index);
    void StopLoop(int index);
    // The music loop: interleaved stereo, `frames` long, played round and round; null for none.
    // The samples must stay alive until the music is changed.
    void SetMusic(const float* stereo, std::size_t frames);
    // Target volumes, 0..1; changes glide over a few milliseconds so they do not click, unless
    // `glide` is off (the first setting of a run: a muted start is silent from its first sample).
    void SetVolumes(float sound, float music, bool glide = true);
    // While paused the output is silence and nothing moves on.
    void SetPaused(bool paused) { this->paused = paused; }

    void Render(std::int16_t* out, int frames);

    int ActiveVoices() const;
    int VoicesOf(int index) const;

private:
    struct Voice {
        int sound = -1;
        std::size_t position = 0;
        float gain = 0.0f;
        float fade = 1.0f;      // 1 while playing; falls to 0 once a loop is stopped
        bool stopping = false;
        std::uint64_t startedAt = 0;
    };
    void RenderBlock(std::int16_t* out, int frames);

    const SoundBank& bank;
    std::array<Voice, MaxVoices> voices{};
    std::uint64_t starts = 0;
    const float* music = nullptr;
    std::size_t musicFrames = 0;
    std::size_t musicPosition = 0;
    float soundVolume = 1.0f;
    float musicVolume = 1.0f;
    float soundTarget = 1.0f;
    float musicTarget = 1.0f;
    float limiterEnvelope = 0.0f;
    bool paused = false;
};
