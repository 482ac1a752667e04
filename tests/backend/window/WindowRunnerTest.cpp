// The play loop in a real window on an X server of the test's own (Xvfb: no vsync, software
// OpenGL): game frames of a sixtieth whatever the display, drawing capped at the display's rate,
// bots winning as headless, recorded sessions replaying headless to the same log.

#ifdef HOMESTEAD_HAVE_WINDOW

#include "app/HomesteadProcess.h"
#include "backend/window/GameWindow.h"
#include "backend/window/LeakUncheckedChild.h"
#include "backend/display/VirtualDisplay.h"
#include "backend/window/WindowChild.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
class WindowRunnerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display = EnsureDisplay(server, problem, DisplayChoice::PreferVirtual); }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override {
        if (display.empty()) {
            GTEST_SKIP() << "no X server could start, so no window can open: " << problem;
        }
    }

    static inline std::unique_ptr<VirtualDisplay> server;
    static inline std::string display;
    static inline std::string problem;
    PrefsTestFolder scratch;
};

// The frames drawn per second, from the run's HOMESTEAD_FRAME_STATS line.
double FramesPerSecond(const std::string& err) {
    const size_t at = err.find(" per second)");
    const size_t open = err.rfind('(', at);
    if (at == std::string::npos || open == std::string::npos) {
        return -1.0;
    }
    return std::atof(err.substr(open + 1, at - open - 1).c_str());
}

// Xvfb paces nothing: without the cap a still scene drew about 215 frames a second. The fruit
// game at a first start stands still behind the consent question (the menu no longer does: its
// farm is alive).
TEST_F(WindowRunnerTest, WithoutVsyncDrawingIsHeldToTheDisplaysRate) {
    const WindowChild run = SpawnHomestead(scratch, display, "still",
                                           {"--scene", "DropIt", "--seed", "1", "--prefs", scratch.Path("still.json"),
                                            "--max-seconds", "2"},
                                           {"HOMESTEAD_FRAME_STATS=1"});
    ASSERT_EQ(WaitFor(run), 0) << ReadWholeFile(run.err);
    const std::string err = ReadWholeFile(run.err);
    const double fps = FramesPerSecond(err);
    EXPECT_GT(fps, 1.0) << err;  // it draws; how fast depends on the machine, and only the cap is the point
    EXPECT_LT(fps, 66.0) << err;
    // Two seconds of game time are 120 fixed frames, however many pictures were drawn.
    EXPECT_NE(err.find("; 120 game frames"), std::string::npos) << err;
    // The scene stands still: most of its pictures are the one already on screen, left there.
    const size_t unchangedAt = err.find(" game frames; ");
    ASSERT_NE(unchangedAt, std::string::npos) << err;
    EXPECT_GT(std::atoi(err.c_str() + unchangedAt + 14), 0) << err;
}

struct GameLevel {
    const char* scene;
    const char* seed;  // the game's quickest first level among seeds 1 to 40 (SheepShave: 24.85 s on every one)
    bool replayable;   // the DropIt bot pulls below the screen's edge, which no script can say
};

// One level of each game, autoplayed in a window and recorded: the bot wins at the same game time
// as headless, and the recording replayed headless without the bot gives the very same log.
TEST_F(WindowRunnerTest, BotsWinInTheWindowAsHeadlessAndTheRecordedSessionReplaysToTheSameLog) {
    const std::vector<GameLevel> levels = {
        {"WoodCut", "36", true}, {"SheepShave", "11", true}, {"DropIt", "15", false}, {"GrowIt", "20", true}};
    std::vector<WindowChild> runs;
    for (const GameLevel& l : levels) {
        const std::string tag = std::string(l.scene) + "-window";
        std::vector<std::string> args = {"--scene", l.scene, "--seed", l.seed, "--autoplay", "--levels", "1", "--prefs",
                                         scratch.Path(tag + ".json"), "--log", scratch.Path(tag + ".log")};
        if (l.replayable) {
            args.insert(args.end(), {"--record", scratch.Path(tag + ".script")});
        }
        // Four times the frames per wall second: the same frames, fewer pictures of them.
        runs.push_back(SpawnHomestead(scratch, display, tag, args, {"HOMESTEAD_WINDOW_SPEED=4"}));
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        const GameLevel& l = levels[i];
        SCOPED_TRACE(l.scene);
        const std::string tag = std::string(l.scene) + "-window";
        ASSERT_EQ(WaitFor(runs[i]), 0) << ReadWholeFile(runs[i].err);

        const ProcessRun headless =
            RunHomesteadBinary(scratch, {"--headless", "--scene", l.scene, "--seed", l.seed, "--autoplay", "--levels", "1",
                                         "--prefs", scratch.Path(std::string(l.scene) + "-headless.json")});
        ASSERT_EQ(headless.status, 0) << headless.err;
        const std::string windowLine = ReadWholeFile(runs[i].out);
        EXPECT_NE(windowLine.find(" won at "), std::string::npos) << windowLine;
        EXPECT_EQ(windowLine, headless.out);
        if (!l.replayable) {
            continue;
        }

        const ProcessRun replay = RunHomesteadBinary(
            scratch, {"--headless", "--scene", l.scene, "--seed", l.seed, "--levels", "1", "--input",
                      scratch.Path(tag + ".script"), "--prefs", scratch.Path(std::string(l.scene) + "-replay.json"),
                      "--log", scratch.Path(std::string(l.scene) + "-replay.log")});
        ASSERT_EQ(replay.status, 0) << replay.err;
        EXPECT_EQ(replay.out, windowLine);
        const std::string windowLog = ReadWholeFile(scratch.Path(tag + ".log"));
        EXPECT_GT(windowLog.size(), 100u);
        EXPECT_EQ(ReadWholeFile(scratch.Path(std::string(l.scene) + "-replay.log")), windowLog);
    }
}

// An interstitial after the first level holds the game still in the window as headless, at the
// same frames: the recorded session, the bot's tap on the close button included, replays headless
// to the same log, and the level's end plays after the ad.
TEST_F(WindowRunnerTest, AnAdHoldsTheGameAlikeInTheWindowAndInItsHeadlessReplay) {
    const auto storeWithAdDue = [&](const std::string& tag) {
        const std::string path = scratch.Path(tag + ".json");
        for (const auto& [key, value] : {std::pair{"ShowedAdCount", "2"}, std::pair{"AdConsent", "2"}}) {
            EXPECT_EQ(RunHomesteadBinary(scratch, {"--prefs", path, "prefs", "set-int", key, value}).status, 0);
        }
        return path;
    };
    std::vector<std::string> windowArgs = {"--scene", "GrowIt", "--seed", "20", "--max-seconds", "10"};
    std::vector<std::string> replayArgs = windowArgs;
    windowArgs.insert(windowArgs.end(), {"--autoplay", "--prefs", storeWithAdDue("window"), "--log",
                                         scratch.Path("window.log"), "--record", scratch.Path("ad.script")});
    const WindowChild window = SpawnHomestead(scratch, display, "ad-window", windowArgs);
    ASSERT_EQ(WaitFor(window), 0) << ReadWholeFile(window.err);

    replayArgs.insert(replayArgs.end(), {"--headless", "--input", scratch.Path("ad.script"), "--prefs",
                                         storeWithAdDue("replay"), "--log", scratch.Path("replay.log")});
    const ProcessRun replay = RunHomesteadBinary(scratch, replayArgs);
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(replay.out, ReadWholeFile(window.out));
    const std::string windowLog = ReadWholeFile(scratch.Path("window.log"));
    EXPECT_NE(windowLog.find("Ad network: showing the ad of unit"), std::string::npos);
    EXPECT_NE(windowLog.find("Ad network: ad of unit ca-app-pub-3940256099942544/1033173712 closed"), std::string::npos)
        << "the bot closed the ad";
    EXPECT_EQ(ReadWholeFile(scratch.Path("replay.log")), windowLog);
}

// The window's place and size are kept in the store; a place that fits no screen is not used.
TEST_F(WindowRunnerTest, TheWindowsGeometryIsRememberedAndOnlyRestoredWhereItFits) {
    const std::string store = scratch.Path("geometry.json");
    const auto run = [&](const std::string& tag) {
        const WindowChild child = SpawnHomestead(scratch, display, tag,
                                                 {"--scene", "Menu", "--seed", "1", "--prefs", store, "--max-seconds", "0.3"});
        EXPECT_EQ(WaitFor(child), 0) << ReadWholeFile(child.err);
    };
    const auto get = [&](const std::string& key) {
        const ProcessRun r = RunHomesteadBinary(scratch, {"--prefs", store, "prefs", "get", key});
        return r.out;
    };
    const auto set = [&](const std::string& key, const std::string& value) {
        EXPECT_EQ(RunHomesteadBinary(scratch, {"--prefs", store, "prefs", "set-int", key, value}).status, 0);
    };
    run("first");
    EXPECT_NE(get("Settings.WindowWidth").find("540"), std::string::npos) << get("Settings.WindowWidth");
    EXPECT_NE(get("Settings.WindowHeight").find("960"), std::string::npos);

    set("Settings.WindowX", "20");
    set("Settings.WindowY", "30");
    set("Settings.WindowWidth", "360");
    set("Settings.WindowHeight", "640");
    run("placed");
    EXPECT_NE(get("Settings.WindowWidth").find("360"), std::string::npos) << "restored: it fits the screen";
    EXPECT_NE(get("Settings.WindowX").find("20"), std::string::npos) << get("Settings.WindowX");

    set("Settings.WindowX", "5000");  // on a screen that is not there (any more)
    run("off-screen");
    EXPECT_EQ(get("Settings.WindowX").find("5000"), std::string::npos) << "centred instead";
}

// Stored settings out of range (a hand edit, a damaged disk) never keep the window from opening:
// it opens where it fits, and the store gets values it can use again.
TEST_F(WindowRunnerTest, StoredSettingsOutOfRangeStillOpenTheWindowAndAreRepaired) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> stored;
    };
    const std::string top = "2147483647";
    const std::string bottom = "-2147483648";
    const std::vector<Case> cases = {
        {"a million pixels wide", {{"X", "0"}, {"Y", "0"}, {"Width", "1000000"}, {"Height", "640"}}},
        {"the largest width", {{"X", "0"}, {"Y", "0"}, {"Width", top}, {"Height", "640"}}},
        {"the largest place", {{"X", top}, {"Y", top}, {"Width", "360"}, {"Height", "640"}}},
        {"the smallest everything", {{"X", bottom}, {"Y", bottom}, {"Width", bottom}, {"Height", bottom}}},
        {"the largest height", {{"X", "0"}, {"Y", "0"}, {"Width", "360"}, {"Height", top}}},
    };
    const auto get = [&](const std::string& store, const std::string& key) {
        const std::string out = RunHomesteadBinary(scratch, {"--prefs", store, "prefs", "get", key}).out;
        return out.empty() ? 0LL : std::stoll(out);
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string store = scratch.Path("repair" + std::to_string(n++) + ".json");
        for (const auto& [key, value] : c.stored) {
            ASSERT_EQ(RunHomesteadBinary(scratch, {"--prefs", store, "prefs", "set-int", "Settings.Window" + key, value}).status, 0);
        }
        ASSERT_EQ(RunHomesteadBinary(scratch, {"--prefs", store, "prefs", "set-int", "Settings.SoundVolume", top}).status, 0);
        ASSERT_EQ(RunHomesteadBinary(scratch, {"--prefs", store, "prefs", "set-int", "Settings.Fullscreen", bottom}).status, 0);
        const WindowChild child = SpawnHomestead(scratch, display, "repair",
                                                 {"--scene", "Menu", "--seed", "1", "--prefs", store, "--max-seconds", "0.3"});
        ASSERT_EQ(WaitFor(child), 0) << ReadWholeFile(child.err);
        EXPECT_GE(get(store, "Settings.WindowWidth"), 180);
        EXPECT_LE(get(store, "Settings.WindowWidth"), 20000);
        EXPECT_GE(get(store, "Settings.WindowHeight"), 320);
        EXPECT_LE(get(store, "Settings.WindowHeight"), 20000);
        EXPECT_GT(get(store, "Settings.WindowX"), -20000);
        EXPECT_LT(get(store, "Settings.WindowX"), 20000);
        EXPECT_GT(get(store, "Settings.WindowY"), -20000);
        EXPECT_LT(get(store, "Settings.WindowY"), 20000);
        EXPECT_EQ(get(store, "Settings.SoundVolume"), 100);
        EXPECT_EQ(get(store, "Settings.Fullscreen"), 0);
    }
}

// F11 and Alt+Enter end up here: a desktop-sized window, and back.
TEST_F(WindowRunnerTest, FullscreenGoesOnAndOffThroughSdl) {
    if (RanInLeakUncheckedChild()) {
        return;
    }
    std::string error;
    auto window = GameWindow::Open(WindowSettings{}, error);
    ASSERT_NE(window, nullptr) << error;
    int w = 0;
    int h = 0;
    window->WindowSize(w, h);
    const int startWidth = w;
    const int startHeight = h;
    EXPECT_FALSE(window->fullscreen());

    ASSERT_TRUE(window->SetFullscreen(true)) << SDL_GetError();
    SDL_PumpEvents();
    EXPECT_TRUE(window->fullscreen());
    window->WindowSize(w, h);
    SDL_DisplayMode mode{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
    EXPECT_EQ(w, mode.w);
    EXPECT_EQ(h, mode.h);

    ASSERT_TRUE(window->SetFullscreen(false));
    EXPECT_FALSE(window->fullscreen());
    // The X server hands the old size back a moment later.
    for (int i = 0; i < 100 && (w != startWidth || h != startHeight); ++i) {
        SDL_PumpEvents();
        SDL_Delay(10);
        window->WindowSize(w, h);
    }
    EXPECT_EQ(w, startWidth);
    EXPECT_EQ(h, startHeight);
}
}  // namespace

#endif
