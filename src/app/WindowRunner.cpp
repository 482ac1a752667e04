// The game in a window: device events in, frames out. The game runs fixed frames of 1/60 s
// caught up to the wall clock, exactly the frames a headless run makes; drawing goes at the
// display's rate, held to it by a sleep where the swap does not wait.

#include "app/WindowRunner.h"

#include "app/FrameTimeReport.h"
#include "app/HeadlessRunner.h"
#include "engine/audio/Audio.h"
#include "engine/replay/InputRecorder.h"
#include "engine/log/Format.h"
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
#include "backend/window/Letterbox.h"
#include "backend/draw/UiPainter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <string>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int ExitNotSaved = 3;
constexpr int ExitNotWritten = 4;

#ifndef __EMSCRIPTEN__
// A page has no window of its own to place: this is the desktop's.
// Where the window was is kept in the store between runs (SettingsKeys::WindowX ...).
constexpr const char* WindowXKey = SettingsKeys::WindowX;
constexpr const char* WindowYKey = SettingsKeys::WindowY;
constexpr const char* WindowWidthKey = SettingsKeys::WindowWidth;
constexpr const char* WindowHeightKey = SettingsKeys::WindowHeight;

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

// Settings a player can change stay in their range when read; a stored value out of it (a hand
// edit, another build) is put back in range in the store too, so the next start reads it sound.
void RepairStoredSettings() {
    struct Range {
        const char* key;
        int low;
        int high;
    };
    for (const Range& r : {Range{SettingsKeys::SoundVolume, 0, 100}, Range{SettingsKeys::MusicVolume, 0, 100},
                           Range{SettingsKeys::SoundMuted, 0, 1}, Range{SettingsKeys::MusicMuted, 0, 1},
                           Range{SettingsKeys::Fullscreen, 0, 1}}) {
        if (!PlayerPrefs::HasKey(r.key)) {
            continue;
        }
        const int stored = PlayerPrefs::GetInt(r.key);
        if (stored < r.low || stored > r.high) {
            PlayerPrefs::SetInt(r.key, std::clamp(stored, r.low, r.high));
        }
    }
}

void RememberGeometry(const GameWindow& window);

// A stored place the displays cannot hold was not used (GameWindow centres the window instead):
// the window's real place goes back into the store at once.
void RepairStoredGeometry(const WindowSettings& settings, const GameWindow& window) {
    if (!settings.placed) {
        return;
    }
    const WindowGeometry g = window.Geometry();
    if (g.x != settings.x || g.y != settings.y || g.width != settings.width || g.height != settings.height) {
        RememberGeometry(window);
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
#endif

void SetFullscreen(GameWindow& window, bool on) {
    window.SetFullscreen(on);
    PlayerPrefs::SetInt(SettingsKeys::Fullscreen, on ? 1 : 0);
    WindowControl::NotifyFullscreen(on);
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
    long long scene = engine.SceneLoadCount();
    double sceneLoadedAt = engine.time().realTime;
    while (engine.time().realTime < options.screenshotAt - 1e-9 && !session.Finished()) {
        engine.Step();
        if (engine.SceneLoadCount() != scene) {
            scene = engine.SceneLoadCount();
            sceneLoadedAt = engine.time().realTime;
        }
        if (++frames % 60 == 0 && CollectEvents(translator, false).quit) {
            std::fprintf(stderr, "homestead: the window was closed before the screenshot\n");
            return 2;
        }
    }
    // The fades and eases as they stand at that moment of the run, the same on every machine.
    renderer.Transitions().SetStampedClock(engine.time().realTime, sceneLoadedAt, engine.SceneLoadCount());
    // Two draws: the first frame after the window is mapped may not have reached the screen yet.
    DrawTo(window, renderer, engine);
    window.Swap();
    CollectEvents(translator, false);
    DrawTo(window, renderer, engine);
    const PixelImage picture = window.ReadBackBuffer();
    window.Swap();
    std::string error;
    if (!WritePng(options.screenshotPath, picture, error)) {
        std::fprintf(stderr, "homestead: %s\n", OneLine(error).c_str());
        return 2;
    }
    return 0;
}

// How far a bar rolled on the fixed step (the attack bar) moves from one picture to the next, in
// pixels of the drawable: as the game state has it, and as drawn through the blend. Even motion
// is an even blended step.
struct FillSteps {
    std::map<int, long long> stateSteps;  // rounded step -> pictures
    std::map<int, long long> drawnSteps;
    std::optional<float> lastState;
    std::optional<float> lastDrawn;

    void Note(const Engine& engine, const PoseInterpolation& poses, int drawableWidth, int drawableHeight) {
        const Slider* bar = nullptr;
        if (engine.HasScene()) {
            for (const Slider* s : engine.scene().FindObjectsOfType<Slider>()) {
                if (s->isActiveAndEnabled() && s->setOnFixedStep()) {
                    bar = s;
                    break;
                }
            }
        }
        const RectTransform* rect = bar != nullptr ? bar->GetComponent<RectTransform>() : nullptr;
        if (rect == nullptr || engine.paused()) {
            lastState.reset();
            lastDrawn.reset();
            return;
        }
        const Letterbox box = Letterbox::Fit(static_cast<float>(drawableWidth), static_cast<float>(drawableHeight));
        const float width = QuadOf(*rect).halfWidth * 2.0f * box.scale;
        const float state = bar->normalizedValue() * width;
        const float drawn = poses.SliderShare(*bar) * width;
        if (lastState && lastDrawn && (state != *lastState || drawn != *lastDrawn)) {
            ++stateSteps[static_cast<int>(std::lround(std::fabs(state - *lastState)))];
            ++drawnSteps[static_cast<int>(std::lround(std::fabs(drawn - *lastDrawn)))];
        }
        lastState = state;
        lastDrawn = drawn;
    }

    static std::string Histogram(const std::map<int, long long>& steps) {
        std::string out;
        for (const auto& [px, count] : steps) {
            out += (out.empty() ? "" : ", ") + std::to_string(px) + " px x " + std::to_string(count);
        }
        return out.empty() ? "none" : out;
    }
};

// HOMESTEAD_WINDOW_SPEED=N (a whole number, 1 to 4): N game frames for every sixtieth of a second
// of wall time, for tests that play whole levels in a window. The frames are the very same, only
// fewer pictures are drawn of them, so a level ends sooner and still replays headless to the same
// log. Anything else plays at the player's speed.
double WindowSpeed() {
    const char* wanted = std::getenv("HOMESTEAD_WINDOW_SPEED");
    if (wanted == nullptr || wanted[0] < '1' || wanted[0] > '4' || wanted[1] != '\0') {
        return 1.0;
    }
    return static_cast<double>(wanted[0] - '0');
}

// HOMESTEAD_FRAME_STATS=1: one line on stderr at the end, for measuring the pacing (and one for
// the steps of a bar rolled on the fixed step, when the scene has one).
struct FrameStats {
    bool wanted = false;
    long long drawn = 0;
    long long unchanged = 0;  // pictures the same as the one on screen, left as they were
    long long gameFrames = 0;
    FillSteps fill;
    Clock::time_point start = Clock::now();

    void Report() const {
        if (!wanted) {
            return;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::fprintf(stderr, "homestead: drew %lld frames in %.2f s (%.1f per second); %lld game frames; %lld unchanged\n",
                     drawn, seconds, seconds > 0.0 ? static_cast<double>(drawn) / seconds : 0.0, gameFrames, unchanged);
        if (!fill.stateSteps.empty()) {
            std::fprintf(stderr, "homestead: bar fill steps per picture, game state: %s; drawn: %s\n",
                         FillSteps::Histogram(fill.stateSteps).c_str(), FillSteps::Histogram(fill.drawnSteps).c_str());
        }
    }
};

// The play loop, one picture at a time: the desktop calls Frame() round and round, the browser
// once per animation frame (it must not block there), so both run the same code per frame.
class PlayLoop {
public:
    PlayLoop(GameWindow& window, Renderer& renderer, Engine& engine, const RunOptions& options,
             DeviceInputTranslator& translator)
        : window(window),
          renderer(renderer),
          engine(engine),
          translator(translator),
          session(engine, options, std::cout),
          frames(engine.fixedFrameTime),
          pacer(DrawingRate(window), window.vsync() && !window.SoftwareRenderer()),
          playerDriven(!options.autoplay && options.inputEvents.empty()) {
        if (!options.recordPath.empty()) {
            recorder.emplace(engine, options.recordPath);
        }
        engine.pauseAllowed = true;
        WindowControl::SetFullscreenHandler([&window](bool on) { SetFullscreen(window, on); });
        if (const char* wanted = std::getenv("HOMESTEAD_FRAME_STATS"); wanted != nullptr && *wanted == '1') {
            stats.wanted = true;
        }
        if (options.frameStats) {
            frameTimes.emplace(std::cout);
        }
    }

    // One turn of the loop; false once the run is over (closed, or a stop rule met).
    bool Frame() {
        const Clock::time_point began = Clock::now();
#ifdef __EMSCRIPTEN__
        const bool wait = false;  // the browser calls again at its next frame; nothing may block it
#else
        const bool wait = playerDriven && translator.paused();
#endif
        if (Obey(CollectEvents(translator, wait), engine, window, playerDriven)) {
            return false;
        }
#ifdef __EMSCRIPTEN__
        // The browser leaves full screen by itself (its own back gesture or key): the setting follows.
        if (wasFullscreen && !window.fullscreen()) {
            PlayerPrefs::SetInt(SettingsKeys::Fullscreen, 0);
        }
        wasFullscreen = window.fullscreen();
#endif
        if (playerDriven && translator.paused()) {
            StayAway();
            return true;
        }
        StepGame();
        if (finished) {
            return false;
        }
        DrawPicture(began);
        return true;
    }

    // After the last frame: what the run leaves behind, and its exit status.
    int End() {
        stats.Report();
        WindowControl::SetFullscreenHandler(nullptr);
        engine.pauseAllowed = false;
        engine.SetPaused(false);
#ifndef __EMSCRIPTEN__
        RememberGeometry(window);
#endif
        int status = session.ExitStatus();
        if (status != 0) {
            std::fprintf(stderr, "homestead: %s\n", OneLine(session.Shortfall()).c_str());
        }
        if (recorder) {
            std::string error;
            if (!recorder->Save(error)) {
                std::fprintf(stderr, "homestead: %s\n", OneLine(error).c_str());
                status = status == ExitNotSaved ? status : ExitNotWritten;
            }
        }
        return status;
    }

private:
    // A frame while the player is away: frozen where it was; keep the picture up unless nobody
    // can see it.
    void StayAway() {
        if (!away) {
            Audio::Pause();  // the sound holds still with the game
        }
        away = true;
#ifndef __EMSCRIPTEN__
        // A page keeps its last picture by itself, and draws none while hidden.
        DrawTo(window, renderer, engine);
        window.Swap();
#endif
    }

    // The game frames the wall clock owes, each with its poses for the picture.
    void StepGame() {
        const Clock::time_point now = Clock::now();
        if (away) {
            Audio::Resume();
        }
        if (away || engine.paused()) {
            frames.Reset();  // the time away is not game time
            away = false;
        }
        // A paused engine still runs a frame per picture: the pause panel takes its clicks there.
        const int due =
            engine.paused() ? 1 : frames.Advance(speed * std::chrono::duration<double>(now - last).count());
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
                poses.Capture(engine.scene(), engine.time().time, engine.time().fixedTime, engine.FixedStepVersions());
            }
        }
    }

    // The picture between the last two game frames, shown when it changed; the frame paced.
    void DrawPicture(Clock::time_point began) {
        poses.SetDrawTime(PoseInterpolation::DrawTimeFor(engine.time().time, frames.frameSeconds(), frames.Fraction(),
                                                         engine.time().fixedDelta));
        // Transitions run on the wall clock: they go on while the game is paused or held.
        renderer.Transitions().SetClock(std::chrono::duration<double>(Clock::now() - stats.start).count(),
                                        engine.SceneLoadCount());
        if (DrawIfChanged(window, renderer, engine, poses, lastDrawn)) {
            if (stats.wanted) {
                int w = 0;
                int h = 0;
                window.DrawableSize(w, h);
                stats.fill.Note(engine, poses, w, h);
            }
            window.Swap();
        } else {
            ++stats.unchanged;
        }
        ++stats.drawn;
        if (frameTimes) {
            frameTimes->Add(began, Clock::now());
        }
#ifndef __EMSCRIPTEN__
        pacer.FrameDone();  // the browser paces by itself (requestAnimationFrame)
#endif
    }

    GameWindow& window;
    Renderer& renderer;
    Engine& engine;
    DeviceInputTranslator& translator;
    RunSession session;
    std::optional<InputRecorder> recorder;
    FixedFrameClock frames;
    const double speed = WindowSpeed();
    FramePacer pacer;
    FrameStats stats;
    std::optional<FrameTimeReport> frameTimes;
    PoseInterpolation poses;
    long long posesOfScene = -1;
    Clock::time_point last = Clock::now();
    Clock::time_point lastDrawn{};
    bool away = false;
    bool finished = false;
#ifdef __EMSCRIPTEN__
    bool wasFullscreen = false;
#endif
    // A bot's or a script's run goes on while nobody looks: only a player's run stops for a window
    // that is minimised, hidden or not in focus.
    const bool playerDriven;
};

// Everything a run in the window holds. The members go in the reverse of this order: the loop
// (which reads the engine), then the renderer's OpenGL objects before the window's context, and
// last the caller's run state.
struct WindowRun {
    std::shared_ptr<void> keepAlive;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<Renderer> renderer;
    std::optional<DeviceInputTranslator> translator;
    std::optional<PlayLoop> loop;
};

#ifdef __EMSCRIPTEN__
std::unique_ptr<WindowRun>& BrowserRun() {
    static std::unique_ptr<WindowRun> run;
    return run;
}

void BrowserFrame() {
    std::unique_ptr<WindowRun>& run = BrowserRun();
    if (!run || run->loop->Frame()) {
        return;
    }
    emscripten_cancel_main_loop();
    const int status = run->loop->End();
    run.reset();
    // The page may show the end of a bot's or script's run (autoplay with levels=N).
    EM_ASM({ if (typeof Module.onGameEnd === "function") { Module.onGameEnd($0); } }, status);
}
#endif
}  // namespace

int RunInWindow(Engine& engine, const RunOptions& options, std::shared_ptr<void> keepAlive) {
    auto run = std::make_unique<WindowRun>();
    run->keepAlive = std::move(keepAlive);
    std::string error;
    WindowSettings settings;
    const bool screenshot = !options.screenshotPath.empty();
    settings.vsync = !screenshot;
#ifdef __EMSCRIPTEN__
    // Only full screen carries over to a page; the browser grants it at the player's first touch.
    settings.fullscreen = PlayerPrefs::GetInt(SettingsKeys::Fullscreen, 0) != 0;
#else
    if (!screenshot) {
        RepairStoredSettings();
        RestoreGeometry(settings);  // a picture is always of the default window
    }
#endif
    run->window = GameWindow::Open(settings, error);
    if (!run->window) {
        std::fprintf(stderr, "homestead: %s (try --headless)\n", OneLine(error).c_str());
        return 2;
    }
#ifndef __EMSCRIPTEN__
    if (!screenshot) {
        RepairStoredGeometry(settings, *run->window);
    }
#endif
    run->renderer = Renderer::Create(error, run->window->PreferredSamples());
    if (!run->renderer) {
        std::fprintf(stderr, "homestead: cannot draw: %s\n", OneLine(error).c_str());
        return 2;
    }
    int w = 0;
    int h = 0;
    run->window->WindowSize(w, h);
    run->translator.emplace(w, h);
    if (screenshot) {
        return TakeScreenshot(*run->window, *run->renderer, engine, options, *run->translator);
    }
    run->loop.emplace(*run->window, *run->renderer, engine, options, *run->translator);
#ifdef __EMSCRIPTEN__
    BrowserRun() = std::move(run);
    emscripten_set_main_loop(BrowserFrame, 0, 0);  // at the display's rate, through requestAnimationFrame
    return StillRunning;
#else
    while (run->loop->Frame()) {
    }
    return run->loop->End();
#endif
}
