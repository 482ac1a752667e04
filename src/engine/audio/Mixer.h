#pragma once

#include "engine/audio/SoundBank.h"

#include <array>
#include <cstddef>
#include <cstdint>

// How one play of a sound differs from the next: all of it chosen by the caller (the engine's
// own seeded generator), none of it by the mixer, so the same calls give the same samples.
struct SoundPlay {
    float gain = 1.0f;
    float rate = 1.0f;       // playback speed: 1.03 is 3 % higher and 3 % shorter
    float pan = 0.0f;        // -1 left .. 1 right; the mixer keeps it gentle
    int take = 0;            // which variant of the sound (SoundClip::Take)
    int delayFrames = 0;     // starts this many sample frames after the next Render begins
};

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
    // How far the music steps back under a sting (a sound with ducksMusic), as a gain.
    static constexpr float DuckedMusic = 0.35f;

    explicit Mixer(const SoundBank& bank);

    // Starts sound `index`. Past the sound's voice limit its oldest voice gives way (fading out
    // over a few milliseconds, not cut). False for an unknown index.
    bool Play(int index, float gain = 1.0f);
    bool Play(int index, const SoundPlay& play);
    // A looping sound: starts it (fading in) if it is not sounding already; Stop fades it out.
    bool StartLoop(int index, float pan = 0.0f);
    void StopLoop(int index);
    // The music: a tune's PCM, interleaved stereo at AudioFormat::SampleRate, `frames` long,
    // played round and round at `level`; null for none. A change crossfades from the music
    // before over CrossfadeSeconds. The samples must stay alive until the crossfade away from
    // them has ended (the engine keeps every loop for the run).
    static constexpr float CrossfadeSeconds = 0.4f;
    void SetMusic(const float* stereo, std::size_t frames, float level = 1.0f);
    // Target volumes, 0..1; changes glide over a few milliseconds so they do not click, unless
    // `glide` is off (the first setting of a run: a muted start is silent from its first sample).
    void SetVolumes(float sound, float music, bool glide = true);
    // While paused the output is silence and nothing moves on.
    void SetPaused(bool paused) { this->paused = paused; }

    void Render(std::int16_t* out, int frames);

    int ActiveVoices() const;
    int VoicesOf(int index) const;
    // The most the limiter has taken off since the mixer was made, in dB (0: never stepped in).
    float LargestReductionDb() const;

private:
    struct Voice {
        int sound = -1;
        int take = 0;
        double position = 0.0;
        float rate = 1.0f;
        float left = 0.0f;      // gain of each side, the pan folded in
        float right = 0.0f;
        float fade = 1.0f;      // rises from 0 for a loop starting; falls to 0 once stopping
        bool stopping = false;
        int delay = 0;
        std::uint64_t startedAt = 0;
    };
    struct MusicSlot {
        const float* samples = nullptr;
        std::size_t frames = 0;
        std::size_t position = 0;
        float level = 1.0f;
        float fade = 0.0f;
        float fadeStep = 0.0f;  // per sample, up for the music coming in, down for the one going
    };
    void RenderBlock(std::int16_t* out, int frames);
    // The steps of a block: each voice added into the effects' two channels, then the mix of
    // those and the music, limited, into the output.
    static constexpr int BlockFrames = 256;
    using Block = std::array<float, BlockFrames>;
    void MixVoice(Voice& v, int frames, Block& left, Block& right);
    void MixOut(std::int16_t* out, int frames, const Block& effectsLeft, const Block& effectsRight);
    Voice* VoiceFor(int index);
    bool Ducking() const;

    const SoundBank& bank;
    std::array<Voice, MaxVoices> voices{};
    std::uint64_t starts = 0;
    MusicSlot music;
    MusicSlot leaving;
    float duck = 1.0f;
    float soundVolume = 1.0f;
    float musicVolume = 1.0f;
    float soundTarget = 1.0f;
    float musicTarget = 1.0f;
    float limiterEnvelope = 0.0f;
    float smallestGain = 1.0f;
    bool paused = false;
};
