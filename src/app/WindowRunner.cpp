// The game in a window: device events in, frames out. The game runs fixed frames of 1/60 s
// caught up to the wall clock, exactly the frames a headless run makes; drawing goes at the
// display's rate, held to it by a sleep where the swap does not wait.

#include "app/WindowRunner.h"

#include "app/HeadlessRunner.h"
#include "engine/audio/Audio.h"
#include "engine/replay/InputRecorder.h"
#include "engine/host/BackKey.h"
#include "engine/time/FixedFrameClock.h"
#include "engine/host/PauseRequest.h"
#include "engine/host/WindowControl.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "backend/window/DeviceEvents.h"
#include "backend/window/DeviceInput.h"
#include "backend/window/FramePacer.h"
#include "backend/window/GameWindow.h"
#include "backend/image/Png.h"
#include "backend/draw/PoseInterpolation.h"
#include "backend/draw/Renderer.h"
#include "game/settings/SettingsKeys.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace {
using Clock = std::chrono::steady_clock;

// Where the window was, kept in the store between runs (ints, desktop window coordinates).
// Contract: docs/CONTRACT.md (store keys).
constexpr const char* WindowXKey = "Settings.WindowX";
constexpr const char* WindowYKey = "Settings.WindowY";
constexpr const char* WindowWidthKey = "Settings.WindowWidth";
constexpr const char* WindowHeightKey = "Settings.WindowHeight";

void RestoreGeometry(WindowSettings& settings) {
    settings.fullscreen = PlayerPrefs::GetInt(SettingsKeys::Fullscreen, 0) != 0;
    if (PlayerPrefs::HasKey(WindowXKey) && PlayerPrefs::HasKey(WindowYKey) && PlayerPrefs::HasKey(WindowWidthKey) &&
        PlayerPrefs::HasKey(WindowHeightKey)) {
        settings.placed = true;
        settings.x = PlayerPrefs::GetInt(WindowXKey);
        settings.y = PlayerPrefs::GetInt(WindowYKey);
        settings.width = PlayerPrefs::GetInt(WindowWidthKey);
        settings.height = PlayerPrefs::GetInt(WindowHeightKey);
    }
}

void RememberGeometry(const GameWindow& window) {
    const WindowGeometry g = window.Geometry();
    if (g.width <= 0 || g.height <= 0) {
        return;
    }
    PlayerPrefs::SetInt(WindowXKey, g.x);
    PlayerPrefs::SetInt(WindowYKey, g.y);
    PlayerPrefs::SetInt(WindowWidthKey, g.width);
    PlayerPrefs::SetInt(WindowHeightKey, g.height);
}

void SetFullscreen(GameWindow& window, bool on) {
    window.SetFullscreen(on);
    PlayerPrefs::SetInt(SettingsKeys::Fullscreen, on ? 1 : 0);
}

const Scene* LoadedScene(const Engine& engine) { return engine.HasScene() ? &engine.scene() : nullptr; }

void DrawTo(GameWindow& window, Renderer& renderer, const Engine& engine, const PoseInterpolation* poses = nullptr) {
    int w = 0;
    int h = 0;
    window.DrawableSize(w, h);
    renderer.DrawFrame(LoadedScene(engine), w, h, poses);
}

// Pictures a second. A rasteriser on the CPU (no graphics card, a virtual machine) spends some
// 20 ms of a core on one picture of a level, so there the window draws every second refresh:
// motion stays smooth through the interpolated poses, and the game keeps its fixed 60 frames.
int DrawingRate(const GameWindow& window) {
    const int refresh = window.RefreshRate() > 0 ? window.RefreshRate() : 60;
    return window.SoftwareRenderer() ? std::max(1, refresh / 2) : refresh;
}

// A still picture is drawn again at least this often, so a window uncovered by another shows the
// game again soon even where nobody tells it to repaint.
constexpr double StillRedrawSeconds = 0.25;

// Draws the play loop's picture unless it is the one already on screen; true when one was drawn
// (and so wants the swap).
bool DrawIfChanged(GameWindow& window, Renderer& renderer, const Engine& engine, const PoseInterpolation& poses,
                   Clock::time_point& lastDrawn) {
    int w = 0;
    int h = 0;
    window.DrawableSize(w, h);
    const Clock::time_point now = Clock::now();
    if (std::chrono::duration<double>(now - lastDrawn).count() >= StillRedrawSeconds) {
        renderer.DrawFrame(LoadedScene(engine), w, h, &poses);
    } else if (!renderer.DrawFrameIfChanged(LoadedScene(engine), w, h, &poses)) {
        return false;
    }
    lastDrawn = now;
    return true;
}

WindowCommands CollectEvents(DeviceInputTranslator& translator, bool wait) {
    WindowCommands commands;
    ReadDeviceEvents(translator, commands, wait);
    return commands;
}

// The commands of the devices, between game frames: input queued for the next frame, Escape to
// whatever is on top (the ad, the pause panel), the player going away to the pause panel.
// True when the window was asked to close.
bool Obey(const WindowCommands& commands, Engine& engine, GameWindow& window, bool playerDriven) {
    for (const InputEvent& e : commands.input) {
        engine.input().Push(e);
    }
    if (commands.back) {
        BackKey::Press();
    }
    if (commands.wentAway && playerDriven) {
        PauseRequest::Ask();
    }
    if (commands.toggleFullscreen) {
        SetFullscreen(window, !window.fullscreen());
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
    while (engine.time().realTime < options.screenshotAt - 1e-9 && !session.Finished()) {
        engine.Step();
        if (++frames % 60 == 0 && CollectEvents(translator, false).quit) {
            std::fprintf(stderr, "homestead: the window was closed before the screenshot\n");
            return 2;
        }
    }
    // Two draws: the first frame after the window is mapped may not have reached the screen yet.
    DrawTo(window, renderer, engine);
    window.Swap();
    CollectEvents(translator, false);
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

// HOMESTEAD_FRAME_STATS=1: one line on stderr at the end, for measuring the pacing.
struct FrameStats {
    bool wanted = false;
    long long drawn = 0;
    long long unchanged = 0;  // pictures the same as the one on screen, left as they were
    long long gameFrames = 0;
    Clock::time_point start = Clock::now();

    void Report() const {
        if (!wanted) {
            return;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::fprintf(stderr, "homestead: drew %lld frames in %.2f s (%.1f per second); %lld game frames; %lld unchanged\n",
                     drawn, seconds, seconds > 0.0 ? static_cast<double>(drawn) / seconds : 0.0, gameFrames, unchanged);
    }
};

int Play(GameWindow& window, Renderer& renderer, Engine& engine, const RunOptions& options,
         DeviceInputTranslator& translator) {
    RunSession session(engine, options, std::cout);
    std::optional<InputRecorder> recorder;
    if (!options.recordPath.empty()) {
        recorder.emplace(engine, options.recordPath);
    }
    engine.pauseAllowed = true;
    WindowControl::SetFullscreenHandler([&window](bool on) { SetFullscreen(window, on); });
    FixedFrameClock frames(engine.fixedFrameTime);
    FramePacer pacer(DrawingRate(window), window.vsync() && !window.SoftwareRenderer());
    FrameStats stats;
    if (const char* wanted = std::getenv("HOMESTEAD_FRAME_STATS"); wanted != nullptr && *wanted == '1') {
        stats.wanted = true;
    }
    PoseInterpolation poses;
    long long posesOfScene = -1;
    Clock::time_point last = Clock::now();
    Clock::time_point lastDrawn{};
    bool away = false;
    bool finished = false;
    // A bot's or a script's run goes on while nobody looks: only a player's run stops for a window
    // that is minimised, hidden or not in focus.
    const bool playerDriven = !options.autoplay && options.inputEvents.empty();
    while (!finished) {
        const bool stopped = playerDriven && translator.paused();
        if (Obey(CollectEvents(translator, stopped), engine, window, playerDriven)) {
            break;
        }
        if (playerDriven && translator.paused()) {
            // Frozen where it was; keep the picture up unless nobody can see it.
            if (!away) {
                Audio::Pause();  // the sound holds still with the game
            }
            away = true;
            DrawTo(window, renderer, engine);
            window.Swap();
            continue;
        }
        const Clock::time_point now = Clock::now();
        if (away) {
            Audio::Resume();
        }
        if (away || engine.paused()) {
            frames.Reset();  // the time away is not game time
            away = false;
        }
        // A paused engine still runs a frame per picture: the pause panel takes its clicks there.
        const int due = engine.paused() ? 1 : frames.Advance(std::chrono::duration<double>(now - last).count());
        last = now;
        for (int i = 0; i < due && !finished; ++i) {
            engine.Step();
            ++stats.gameFrames;
            finished = session.Finished();
            if (engine.SceneLoadCount() != posesOfScene) {
                poses.Clear();
                posesOfScene = engine.SceneLoadCount();
            }
            if (engine.HasScene() && !engine.paused() && !engine.held()) {
                poses.Capture(engine.scene(), engine.time().time, engine.time().fixedTime);
            }
        }
        if (finished) {
            break;
        }
        poses.SetDrawTime(PoseInterpolation::DrawTimeFor(engine.time().time, frames.frameSeconds(), frames.Fraction(),
                                                         engine.time().fixedDelta));
        if (DrawIfChanged(window, renderer, engine, poses, lastDrawn)) {
            window.Swap();
        } else {
            ++stats.unchanged;
        }
        ++stats.drawn;
        pacer.FrameDone();
    }
    stats.Report();
    WindowControl::SetFullscreenHandler(nullptr);
    engine.pauseAllowed = false;
    engine.SetPaused(false);
    RememberGeometry(window);
    int status = session.ExitStatus();
    if (status != 0) {
        std::fprintf(stderr, "homestead: %s\n", session.Shortfall().c_str());
    }
    if (recorder) {
        std::string error;
        if (!recorder->Save(error)) {
            std::fprintf(stderr, "homestead: %s\n", error.c_str());
            status = 2;
        }
    }
    return status;
}
}  // namespace

int RunInWindow(Engine& engine, const RunOptions& options) {
    std::string error;
    WindowSettings settings;
    const bool screenshot = !options.screenshotPath.empty();
    settings.vsync = !screenshot;
    if (!screenshot) {
        RestoreGeometry(settings);  // a picture is always of the default window
    }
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
