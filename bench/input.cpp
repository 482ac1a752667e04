// Reading hostile input scripts: the memory a refusal costs. The heap's peak is counted here by
// wrapping the global allocator, so this file is its own benchmark binary.
#include "engine/replay/InputScript.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void* Counted(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    const long long now = liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                          static_cast<long long>(malloc_usable_size(p));
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return p;
}
void Uncounted(void* p) {
    if (p != nullptr) {
        liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
        std::free(p);
    }
}
}  // namespace

void* operator new(std::size_t n) { return Counted(n); }
void* operator new[](std::size_t n) { return Counted(n); }
void operator delete(void* p) noexcept { Uncounted(p); }
void operator delete[](void* p) noexcept { Uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { Uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { Uncounted(p); }

namespace {
// A file of one line of MiB mebibytes, as a hostile or broken recorder might write: "a a a ...".
std::string OneLineScript(long long mib) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("homestead-bench-script-" + std::to_string(::getpid()) + ".txt"))
                                 .string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string chunk(1 << 20, ' ');
    std::string words = chunk;
    for (size_t i = 0; i < words.size(); i += 2) {
        words[i] = 'a';
    }
    for (long long i = 0; i < mib; ++i) {
        out << words;
    }
    out << '\n';
    return path;
}

// Refusing a one-line script of Arg MiB: the peak heap the reader needed beyond what was live
// before, which must stay near the 4096-byte line cap however big the file.
void BM_RefuseOneLineScript(benchmark::State& state) {
    const std::string path = OneLineScript(state.range(0));
    long long worst = 0;
    for (auto _ : state) {
        const long long before = liveBytes.load();
        peakBytes.store(before);
        const InputScriptResult result = LoadInputScript(path);
        benchmark::DoNotOptimize(result.error.data());
        worst = std::max(worst, peakBytes.load() - before);
        if (result.error.empty()) {
            state.SkipWithError("the script was accepted");
        }
    }
    std::filesystem::remove(path);
    state.counters["peak_heap_bytes"] = static_cast<double>(worst);
}
BENCHMARK(BM_RefuseOneLineScript)->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond);
}  // namespace
