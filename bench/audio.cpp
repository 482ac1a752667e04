// The sound's costs: mixing 10 ms of audio with 16 voices and music (the device asks for about
// that much at a time), the same through the whole engine with a recorder, and making the
// game's sounds at start-up. Each mixing benchmark also counts heap allocations inside the
// timed calls: the device's callback must not allocate, and a non-zero count fails the run.

#include "AllocationCounter.h"

#include "game/audio/SoundTable.h"
#include "game/audio/Tunes.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MusicRenderer.h"
#include "engine/log/Debug.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <cstdint>
#include <vector>

namespace {
constexpr int TenMilliseconds = AudioFormat::SampleRate / 100;
constexpr int Voices = 16;

void CheckNoAllocations(benchmark::State& state, long long before) {
    const long long allocations = AllocationCounter::Now() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) {
        state.SkipWithError("the mix allocated on the heap");
    }
}

// 16 voices of the game's own sounds (loops among them), kept busy, and a music loop.
void BM_Mix10msSixteenVoices(benchmark::State& state) {
    const SoundBank bank(GameSounds());
    Mixer mixer(bank);
    std::vector<float> music(static_cast<size_t>(AudioFormat::SampleRate) * 2 * 4, 0.1f);
    mixer.SetMusic(music.data(), music.size() / 2);
    mixer.SetVolumes(0.8f, 0.6f);
    std::array<std::int16_t, TenMilliseconds * AudioFormat::Channels> out{};
    int next = 0;
    const long long before = AllocationCounter::Now();
    for (auto _ : state) {
        while (mixer.ActiveVoices() < Voices) {
            const int sound = next++ % bank.Count();
            bank.Clip(sound).loop ? mixer.StartLoop(sound) : mixer.Play(sound);
        }
        mixer.Render(out.data(), TenMilliseconds);
        benchmark::DoNotOptimize(out.data());
    }
    CheckNoAllocations(state, before);
}
// One iteration is 10 ms of audio, so the time column reads directly as the cost of 10 ms, in
// microseconds (a derived "ms per 10 ms" counter printed with an SI prefix read 10^6 off).
BENCHMARK(BM_Mix10msSixteenVoices)->Unit(benchmark::kMicrosecond);

// What the device's callback runs: the engine's Render, its mixer behind it, and the recorder of
// --audio-out (into /dev/null here).
void BM_EngineRender10ms(benchmark::State& state) {
    LogSinks::SetStderr(false);
    AudioEngine engine(GameSounds(), {}, true);
    std::string error;
    const std::unique_ptr<WavWriter> recorder = WavWriter::Open("/dev/null", error);
    engine.Record(recorder.get());
    for (const SoundDef& def : GameSounds()) {
        def.loop ? engine.Loop(def.name, true) : engine.Play(def.name, SoundCue{});
    }
    std::array<std::int16_t, TenMilliseconds * AudioFormat::Channels> out{};
    const long long before = AllocationCounter::Now();
    for (auto _ : state) {
        engine.Render(out.data(), TenMilliseconds);
        benchmark::DoNotOptimize(out.data());
    }
    CheckNoAllocations(state, before);
}
BENCHMARK(BM_EngineRender10ms)->Unit(benchmark::kMicrosecond);

// Start-up: every sound of the table synthesised.
void BM_SynthesiseTheTable(benchmark::State& state) {
    for (auto _ : state) {
        const SoundBank bank(GameSounds());
        benchmark::DoNotOptimize(bank.Count());
    }
}
BENCHMARK(BM_SynthesiseTheTable)->Unit(benchmark::kMillisecond);

// A scene change: one tune played through FluidSynth into its loop (skipped without a soundfont).
void BM_RenderOneTune(benchmark::State& state) {
    std::string error;
    auto renderer = MusicRenderer::Open(FindSoundfont(), error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        const std::vector<float> loop = renderer->Render(GameTunes().front());
        benchmark::DoNotOptimize(loop.data());
    }
}
BENCHMARK(BM_RenderOneTune)->Unit(benchmark::kMillisecond);
}  // namespace
