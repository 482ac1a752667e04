// Frame time in the window: the engine's frame (autoplay bot included), drawing and the buffer
// swap, at 540 x 960 under Xvfb with Mesa's software OpenGL when there is no display. One
// benchmark per scene; the counters give the median and the 95th percentile in milliseconds.

#ifdef HOMESTEAD_HAVE_WINDOW

#include "app/GameBots.h"
#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "backend/window/GameWindow.h"
#include "backend/draw/Renderer.h"
#include "backend/display/VirtualDisplay.h"
#include "scenes/BuildOrder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {
// The display, window and renderer every benchmark shares, made on first use; members end in
// reverse order, so the renderer's OpenGL objects go before the context.
struct WindowBench {
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<Renderer> renderer;
    std::string error;

    static WindowBench& Get() {
        static WindowBench bench;
        return bench;
    }

private:
    WindowBench() {
        if (EnsureDisplay(display, error, DisplayChoice::PreferVirtual).empty()) {
            return;
        }
        WindowSettings settings;
        settings.vsync = false;  // measure the work, not the display's rate
        window = GameWindow::Open(settings, error);
        if (window) {
            renderer = Renderer::Create(error, window->PreferredSamples());
            std::fprintf(stderr, "render bench: OpenGL renderer %s\n", window->RendererName().c_str());
        }
    }
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

void BM_WindowFrame(benchmark::State& state, const char* sceneName) {
    WindowBench& bench = WindowBench::Get();
    if (!bench.renderer) {
        state.SkipWithError(("no window: " + bench.error).c_str());
        return;
    }
    LogSinks::SetStderr(false);
    ScopedPlayerPrefs prefs;
    Random::InitState(1);
    Engine engine;
    RegisterGameScenes(engine);
    RegisterGameBots();
    engine.LoadSceneNow(sceneName);
    RunOptions options;
    options.autoplay = true;
    std::ostringstream levelLines;
    RunSession session(engine, options, levelLines);

    int width = 0;
    int height = 0;
    bench.window->DrawableSize(width, height);
    const auto frame = [&] {
        engine.Step();
        bench.renderer->DrawFrame(&engine.scene(), width, height);
        bench.window->Swap();
    };
    for (int i = 0; i < 120; ++i) {
        frame();  // past the first frames' glyph rasterising and buffer growth
    }
    std::vector<double> frameMs;
    std::vector<double> drawMs;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        engine.Step();
        const auto t1 = std::chrono::steady_clock::now();
        bench.renderer->DrawFrame(&engine.scene(), width, height);
        bench.window->Swap();
        const auto t2 = std::chrono::steady_clock::now();
        const double total = std::chrono::duration<double>(t2 - t0).count();
        state.SetIterationTime(total);
        frameMs.push_back(total * 1000.0);
        drawMs.push_back(std::chrono::duration<double>(t2 - t1).count() * 1000.0);
    }
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p95_ms"] = Percentile(frameMs, 0.95);
    state.counters["draw_median_ms"] = Percentile(drawMs, 0.5);
    state.counters["meshes"] = bench.renderer->lastFrame().meshInstances;
    state.counters["ui_quads"] = bench.renderer->lastFrame().uiQuads;
    LogSinks::SetStderr(true);
}
}  // namespace

BENCHMARK_CAPTURE(BM_WindowFrame, Menu, "Menu")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_WindowFrame, WoodCut, "WoodCut")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_WindowFrame, SheepShave, "SheepShave")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_WindowFrame, DropIt, "DropIt")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_WindowFrame, GrowIt, "GrowIt")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

#endif
