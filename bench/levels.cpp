/*
 * Measures whole game levels in two ways: inside this process, stepping an engine until a
 * RunSession finishes, and as a child process running the real binary. The first gives simulation
 * speed and time per frame; the second adds process start and exit and gives peak memory. Both
 * take the scene name as a captured argument, so each game gets its own row. Each pass begins from
 * fresh preferences, so that one level's save does not carry into the next.
 */
#include "app/GameBots.h"
#include "app/HeadlessRunner.h"
#include "engine/ads/AdNetwork.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "scenes/BuildOrder.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One headless level of a game as `homestead --headless --autoplay` plays it: the scene's bot
// and the ad closer drive the input (RunSession), from the scene load to the level's end. The
// main figure is game seconds simulated per wall second.
void BM_AutoplayLevel(benchmark::State& state, const char* sceneName) {
    LogSinks::SetStderr(false);
    RegisterGameBots();
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    long long frames = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        // Declared before the engine, so it is destroyed after it and outlives everything the
        // engine tears down.
        ScopedPlayerPrefs prefs;
        AdNetwork::Reset();
        Engine engine;
        RegisterGameScenes(engine);
        Random::InitState(seed);
        // Cycles through seeds 1 to 20: 19 gives 20, and 20 % 20 + 1 gives 1 again.
        seed = seed % 20 + 1;
        RunOptions options;
        options.headless = true;
        options.autoplay = true;
        options.levels = 1;
        options.maxSeconds = 600.0;
        // Each step advances a fixed slice of game time however fast the machine is, so the 600 s
        // limit is about 36,000 steps.
        engine.fixedFrameTime = 1.0 / 60.0;
        std::ostringstream out;
        // The wall clock starts after the engine is built and its scenes registered. The counters
        // therefore leave that work out, while the benchmark's own time column includes it.
        const auto start = std::chrono::steady_clock::now();
        engine.LoadSceneNow(sceneName);
        {
            // The inner block destroys the session before the clock is read and while the engine
            // it was given still exists.
            RunSession session(engine, options, out);
            while (!session.Finished()) {
                engine.Step();
            }
            // The session also finishes without a completed level, so the count tells the two
            // apart. The break leaves the benchmark loop, and the failed level is not added to the
            // totals.
            if (session.LevelsEnded() != 1) {
                state.SkipWithError("the level did not end within 600 s of game time");
                break;
            }
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += engine.time().time;
        frames += engine.time().frame;
    }
    const double levels = static_cast<double>(state.iterations());
    // 60 s of game time played in 0.5 s of wall time reads 120. The guards cover a failure in the
    // first level, where the totals are still zero.
    state.counters["game_s_per_wall_s"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["game_s_per_level"] = levels > 0.0 ? gameSeconds / levels : 0.0;
    state.counters["us_per_frame"] = frames > 0 ? wallSeconds * 1e6 / static_cast<double>(frames) : 0.0;
}
BENCHMARK_CAPTURE(BM_AutoplayLevel, WoodCut, "WoodCut")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AutoplayLevel, SheepShave, "SheepShave")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AutoplayLevel, DropIt, "DropIt")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AutoplayLevel, GrowIt, "GrowIt")->Unit(benchmark::kMillisecond)->UseRealTime();

// The `homestead` binary built next to this benchmark.
std::string HomesteadBinary() {
    // The link leads to the running executable itself, so the lookup does not depend on the
    // current directory. A failed read gives an empty string, which the caller checks.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (self.parent_path() / "homestead").string();
}

// The whole command for one level, as a user runs it: start-up, the level, the save, the exit.
// Reports the process's peak resident memory (getrusage of the child) besides its wall time.
void BM_HeadlessLevelProcess(benchmark::State& state, const char* sceneName) {
    const std::string binary = HomesteadBinary();
    // Checked up front, so a missing binary gets its own message instead of counting as a failed
    // run.
    if (binary.empty() || ::access(binary.c_str(), X_OK) != 0) {
        state.SkipWithError("no homestead binary next to this benchmark");
        return;
    }
    // A writable array, because mkdtemp replaces the X's in place with the name it chose.
    char folderName[] = "/tmp/homestead-bench-XXXXXX";
    if (::mkdtemp(folderName) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string folder = folderName;
    long peakKiB = 0;
    int failures = 0;
    for (auto _ : state) {
        const std::string prefs = folder + "/prefs.json";
        std::filesystem::remove(prefs);
        std::vector<std::string> words = {binary,    "--headless", "--scene", sceneName, "--autoplay",
                                          "--levels", "1",         "--prefs", prefs};
        // The pointers refer to the strings in words, which must stay unchanged until execv has
        // used them. The list is built before the fork, leaving the child only system calls to
        // make, and execv needs the null at its end.
        std::vector<char*> argv;
        for (std::string& w : words) {
            argv.push_back(w.data());
        }
        argv.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Sends the child's output away from the benchmark's report. If execv fails, _exit
            // ends the child without running the exit handlers or flushing the buffers it copied
            // from the parent.
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int raw = 0;
        rusage usage{};
        // A failed fork stops the test before wait4 is tried. A child killed by a signal counts as
        // a failure too, as WIFEXITED is then false.
        if (pid < 0 || ::wait4(pid, &raw, 0, &usage) != pid || !WIFEXITED(raw) || WEXITSTATUS(raw) != 0) {
            ++failures;
        }
        // wait4 fills in the usage of this one child, in KiB on Linux; the largest over all runs
        // is kept.
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    // Reported only after the loop, so the scratch folder is removed on failure as well.
    if (failures > 0) {
        state.SkipWithError("the command failed");
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}
BENCHMARK_CAPTURE(BM_HeadlessLevelProcess, WoodCut, "WoodCut")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(BM_HeadlessLevelProcess, SheepShave, "SheepShave")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(BM_HeadlessLevelProcess, DropIt, "DropIt")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(BM_HeadlessLevelProcess, GrowIt, "GrowIt")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
