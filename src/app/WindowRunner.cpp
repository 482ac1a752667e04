// The game in a window: device events in, frames out, the engine on the wall clock.

#include "app/WindowRunner.h"

#include "app/HeadlessRunner.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "render/DeviceEvents.h"
#include "render/DeviceInput.h"
#include "render/GameWindow.h"
#include "render/Png.h"
#include "render/Renderer.h"
#include "render/WallClock.h"

#include <cstdio>
#include <iostream>

namespace {
// The scene Escape leads back to.
constexpr const char* MenuScene = "Menu";
// Without a display that paces the swaps (Xvfb, a driver ignoring vsync) the loop would spin;
// frames shorter than this wait out the rest.
constexpr double ShortestFrame = 1.0 / 200.0;

const Scene* LoadedScene(const Engine& engine) { return engine.HasScene() ? &engine.scene() : nullptr; }

void DrawTo(GameWindow& window, Renderer& renderer, const Engine& engine) {
    int w = 0;
    int h = 0;
    window.DrawableSize(w, h);
    renderer.DrawFrame(LoadedScene(engine), w, h);
}

// Feeds the engine what the devices said (unless `forward` is off); true when the window was asked
// to close.
bool PumpEvents(DeviceInputTranslator& translator, Engine& engine, bool wait, bool forward = true) {
    WindowCommands commands;
    ReadDeviceEvents(translator, commands, wait);
    if (!forward) {
        return commands.quit;
    }
    for (const InputEvent& e : commands.input) {
        engine.input().Push(e);
    }
    if (commands.backToMenu && !(engine.HasScene() && engine.scene().name() == MenuScene)) {
        engine.RequestLoad(MenuScene);
    }
    return commands.quit;
}

// --screenshot: the frames up to the asked game time go at the fixed frame time, as headless, so
// the picture shows the same moment on any machine; then one frame is drawn and saved. A stop rule
// met earlier (--levels, --max-seconds) takes the picture then: the end of a level, not the next.
int TakeScreenshot(GameWindow& window, Renderer& renderer, Engine& engine, const RunOptions& options,
                   DeviceInputTranslator& translator) {
    RunSession session(engine, options, std::cout);
    long long frames = 0;
    while (engine.time().time < options.screenshotAt - 1e-9 && !session.Finished()) {
        engine.Step();
        if (++frames % 60 == 0 && PumpEvents(translator, engine, false, false)) {
            std::fprintf(stderr, "homestead: the window was closed before the screenshot\n");
            return 2;
        }
    }
    // Two draws: the first frame after the window is mapped may not have reached the screen yet.
    DrawTo(window, renderer, engine);
    window.Swap();
    PumpEvents(translator, engine, false, false);
    DrawTo(window, renderer, engine);
    const PixelImage picture = window.ReadBackBuffer();
    window.Swap();
    std::string error;
    if (!WritePng(options.screenshotPath, picture, error)) {
        std::fprintf(stderr, "homestead: %s\n", error.c_str());
        return 2;
    }
    return 0;
}

int Play(GameWindow& window, Renderer& renderer, Engine& engine, const RunOptions& options,
         DeviceInputTranslator& translator) {
    RunSession session(engine, options, std::cout);
    const WallClock clock;
    double last = clock.Seconds();
    bool wasPaused = false;
    while (true) {
        const bool paused = translator.paused();
        if (PumpEvents(translator, engine, paused)) {
            break;
        }
        if (translator.paused()) {
            // Frozen where it was; keep the picture up unless nobody can see it.
            if (!wasPaused) {
                Audio::Pause();  // the sound holds still with the game
            }
            wasPaused = true;
            DrawTo(window, renderer, engine);
            window.Swap();
            continue;
        }
        const double now = clock.Seconds();
        if (wasPaused) {
            last = now;  // the time away is not game time
            wasPaused = false;
            Audio::Resume();
        }
        const double dt = now - last;
        last = now;
        engine.Frame(dt, dt);
        if (session.Finished()) {
            break;
        }
        DrawTo(window, renderer, engine);
        window.Swap();
        if (!window.vsync()) {
            const double spent = clock.Seconds() - now;
            if (spent < ShortestFrame) {
                WallClock::Sleep(ShortestFrame - spent);
            }
        }
    }
    if (session.ExitStatus() != 0) {
        std::fprintf(stderr, "homestead: %s\n", session.Shortfall().c_str());
    }
    return session.ExitStatus();
}
}  // namespace

int RunInWindow(Engine& engine, const RunOptions& options) {
    std::string error;
    WindowSettings settings;
    const bool screenshot = !options.screenshotPath.empty();
    settings.vsync = !screenshot;
    auto window = GameWindow::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "homestead: %s (try --headless)\n", error.c_str());
        return 2;
    }
    auto renderer = Renderer::Create(error, window->PreferredSamples());
    if (!renderer) {
        std::fprintf(stderr, "homestead: cannot draw: %s\n", error.c_str());
        return 2;
    }
    int w = 0;
    int h = 0;
    window->WindowSize(w, h);
    DeviceInputTranslator translator(w, h);
    const int status = screenshot ? TakeScreenshot(*window, *renderer, engine, options, translator)
                                  : Play(*window, *renderer, engine, options, translator);
    renderer.reset();  // its OpenGL objects go before the context
    return status;
}
