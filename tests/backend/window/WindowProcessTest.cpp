// The real binary, in a real window on an X server of its own (Xvfb, software OpenGL): pictures of
// every scene, the play loop on the wall clock, and a clean quit.

#ifdef HOMESTEAD_HAVE_WINDOW

#include "game/levelflow/DevMode.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsTestFolder.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "backend/image/Png.h"
#include "backend/display/VirtualDisplay.h"
#include "backend/window/WindowChild.h"
#include "scenes/BuildOrder.h"

#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr double ShotTime = 0.5;

class WindowProcessTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        display = EnsureDisplay(server, problem, DisplayChoice::PreferVirtual);
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        if (display.empty()) {
            GTEST_SKIP() << "no X server could start, so no window can open: " << problem;
        }
    }

    // Starts the binary with `args`; its output goes to files in the scratch folder.
    pid_t Spawn(const std::string& tag, std::vector<std::string> args) const {
        return SpawnHomestead(scratch, display, tag, std::move(args)).pid;
    }

    static int Wait(pid_t pid) { return WaitFor(WindowChild{pid, {}, {}}); }

    std::vector<std::string> ShotArgs(const std::string& scene, const std::string& tag, double at) const {
        return {"--scene", scene, "--seed", "1", "--prefs", scratch.Path(tag + ".prefs.json"),
                "--screenshot", scratch.Path(tag + ".png"), "--at", std::to_string(at)};
    }

    static std::vector<std::string> SceneNames() {
        Engine engine;
        RegisterGameScenes(engine);
        std::vector<std::string> names;
        for (int i = 0; i < engine.SceneCount(); ++i) {
            names.push_back(engine.SceneNameAt(i));
        }
        return names;
    }

    static inline std::unique_ptr<VirtualDisplay> server;
    static inline std::string display;
    static inline std::string problem;
    PrefsTestFolder scratch;
};

// A colour to 5 bits a channel, so antialiasing noise does not split the background.
int Bucket(const std::uint8_t* p) { return (p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3); }

// Pixels in [x0, x1) x [y0, y1) that stand out from the region's most common colour.
struct Ink {
    int pixels = 0;
    int ink = 0;
};
Ink InkIn(const PixelImage& image, int x0, int y0, int x1, int y1) {
    x0 = std::clamp(x0, 0, image.width);
    x1 = std::clamp(x1, 0, image.width);
    y0 = std::clamp(y0, 0, image.height);
    y1 = std::clamp(y1, 0, image.height);
    std::map<int, int> counts;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            ++counts[Bucket(image.PixelAt(x, y))];
        }
    }
    Ink result;
    if (counts.empty()) {
        return result;
    }
    const int background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                               return a.second < b.second;
                           })->first;
    const int br = (background >> 10) << 3, bg = ((background >> 5) & 31) << 3, bb = (background & 31) << 3;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = image.PixelAt(x, y);
            const int d = std::max({std::abs(p[0] - br), std::abs(p[1] - bg), std::abs(p[2] - bb)});
            ++result.pixels;
            result.ink += d > 48 ? 1 : 0;
        }
    }
    return result;
}

// The labels a player can read in the scene at `at` seconds, as the binary plays it: same seed,
// an empty store, no developer aids. Labels under an opaque image drawn after them are left out.
std::vector<Rect> ReadableLabels(const std::string& sceneName, double at) {
    LogSinks::SetStderr(false);
    ScopedPlayerPrefs prefs;
    const bool dev = DevMode::Enabled();
    DevMode::Set(false);
    Random::InitState(1);
    Engine engine;
    RegisterGameScenes(engine);
    engine.LoadSceneNow(sceneName);
    while (engine.time().realTime < at - 1e-9) {
        engine.Step();
    }
    std::vector<UiDrawItem> items;
    CollectUiDrawList(engine.scene(), items);
    std::vector<Rect> labels;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind != UiDrawItem::Kind::Text) {
            continue;
        }
        const auto& text = static_cast<const Text&>(*items[i].component);
        const std::string plain = text.PlainText();
        const RectTransform* rect = text.GetComponent<RectTransform>();
        if (rect == nullptr || text.color.a < 0.5f || plain.find_first_not_of(" \n\t") == std::string::npos) {
            continue;
        }
        const Rect r = rect->GetCanvasRect();
        if (r.xMin() < 0.0f || r.yMin() < 0.0f || r.xMax() > 1080.0f || r.yMax() > 1920.0f || r.width < 1.0f) {
            continue;
        }
        bool covered = false;
        for (size_t j = i + 1; j < items.size() && !covered; ++j) {
            if (items[j].kind == UiDrawItem::Kind::Image) {
                const auto& image = static_cast<const Image&>(*items[j].component);
                const RectTransform* over = image.GetComponent<RectTransform>();
                covered = image.color.a > 0.9f && over != nullptr && over->GetCanvasRect().Contains(r.center());
            }
        }
        if (!covered) {
            labels.push_back(r);
        }
    }
    DevMode::Set(dev);
    LogSinks::SetStderr(true);
    return labels;
}

TEST_F(WindowProcessTest, EveryScenePicturesItsWorldAndReadableLabels) {
    const std::vector<std::string> scenes = SceneNames();
    ASSERT_FALSE(scenes.empty());
    std::vector<pid_t> runs;
    for (const std::string& s : scenes) {
        runs.push_back(Spawn(s, ShotArgs(s, s, ShotTime)));
    }
    for (size_t i = 0; i < scenes.size(); ++i) {
        const std::string& s = scenes[i];
        SCOPED_TRACE(s);
        ASSERT_EQ(Wait(runs[i]), 0) << ReadWholeFile(scratch.Path(s + ".err"));
        PixelImage shot;
        std::string error;
        ASSERT_TRUE(ReadPng(scratch.Path(s + ".png"), shot, error)) << error;
        EXPECT_EQ(shot.width, 540);
        EXPECT_EQ(shot.height, 960);

        const Ink whole = InkIn(shot, 0, 0, shot.width, shot.height);
        EXPECT_GT(whole.ink, whole.pixels / 50) << "the picture is (nearly) one colour";

        const std::vector<Rect> labels = ReadableLabels(s, ShotTime);
        EXPECT_FALSE(labels.empty()) << "no label to read";
        const float scale = static_cast<float>(shot.height) / 1920.0f;
        for (const Rect& r : labels) {
            const Ink ink = InkIn(shot, static_cast<int>(r.xMin() * scale), static_cast<int>((1920.0f - r.yMax()) * scale),
                                  static_cast<int>(r.xMax() * scale) + 1, static_cast<int>((1920.0f - r.yMin()) * scale) + 1);
            EXPECT_GE(ink.ink, 6) << "no text drawn in the label at " << r.x << ", " << r.y << " (" << r.width << " x "
                                  << r.height << ")";
            EXPECT_LT(ink.ink, ink.pixels * 9 / 10);
        }
    }
}

// The game under way: the bot plays for a few seconds before the picture.
TEST_F(WindowProcessTest, AutoplayedGamesPictureWithoutTrouble) {
    std::vector<std::string> games;
    for (const std::string& s : SceneNames()) {
        if (s != "Menu") {
            games.push_back(s);
        }
    }
    std::vector<pid_t> runs;
    for (const std::string& s : games) {
        std::vector<std::string> args = ShotArgs(s, s + "-play", 4.0);
        args.push_back("--autoplay");
        runs.push_back(Spawn(s + "-play", args));
    }
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(games[i]);
        ASSERT_EQ(Wait(runs[i]), 0) << ReadWholeFile(scratch.Path(games[i] + "-play.err"));
        PixelImage shot;
        std::string error;
        ASSERT_TRUE(ReadPng(scratch.Path(games[i] + "-play.png"), shot, error)) << error;
        const Ink whole = InkIn(shot, 0, 0, shot.width, shot.height);
        EXPECT_GT(whole.ink, whole.pixels / 50);
    }
}

// Without --screenshot the window plays on the wall clock: game time cannot run ahead of it, so a
// run asked to stop at 1.5 s of game time takes at least that long, then closes the window itself.
TEST_F(WindowProcessTest, ThePlayLoopRunsOnTheWallClockAndClosesWhenTimeIsUp) {
    const auto start = std::chrono::steady_clock::now();
    const int status = Wait(Spawn("play", {"--scene", "WoodCut", "--seed", "1", "--prefs", scratch.Path("play.prefs.json"),
                                           "--autoplay", "--max-seconds", "1.5"}));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(status, 0) << ReadWholeFile(scratch.Path("play.err"));
    EXPECT_GE(seconds, 1.5);
}

// SDL turns SIGTERM, like the window's close button, into a quit request once its window is up;
// the run then ends as a closed window does, with exit 0.
bool CatchesTerminate(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0) {
            const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
            return (caught >> (SIGTERM - 1)) & 1ull;
        }
    }
    return false;
}

TEST_F(WindowProcessTest, AQuitRequestClosesTheWindowCleanly) {
    const pid_t pid = Spawn("quit", {"--scene", "Menu", "--seed", "1", "--prefs", scratch.Path("quit.prefs.json")});
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 600 && !CatchesTerminate(pid); ++i) {
        int raw = 0;
        ASSERT_EQ(::waitpid(pid, &raw, WNOHANG), 0) << "ended before its window opened: "
                                                     << ReadWholeFile(scratch.Path("quit.err"));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(CatchesTerminate(pid)) << "the window never opened";
    ::kill(pid, SIGTERM);
    EXPECT_EQ(Wait(pid), 0) << ReadWholeFile(scratch.Path("quit.err"));
}

// No sound device at all (ALSA with nothing configured, as on a machine without a card): the
// sound libraries' own complaints stay off the terminal, and one line says what it means.
TEST_F(WindowProcessTest, AWindowWithoutASoundDeviceSaysSoInOneLine) {
    WriteWholeFile(scratch.Path("empty-alsa.conf"), "");
    const WindowChild child =
        SpawnHomestead(scratch, display, "nosound", {"--scene", "Menu", "--prefs", scratch.Path("nosound.json"), "--max-seconds", "1"},
                       {"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=" + scratch.Path("empty-alsa.conf")});
    EXPECT_EQ(WaitFor(child), 0);
    const std::string err = ReadWholeFile(child.err);
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
    const std::string line = "homestead: no sound device: playing silently\n";
    const size_t at = err.find(line);
    EXPECT_NE(at, std::string::npos) << err;
    EXPECT_EQ(err.find(line, at + 1), std::string::npos) << err;
}

// The terminal closing ends the run as a quit does: the recording, the window's place and the
// save are all written, exit 0. And the recording is written as the session goes: even a SIGKILL
// leaves every event up to then, each on a whole line.
TEST_F(WindowProcessTest, AHangUpEndsTheRunLikeAQuitAndTheRecordingIsWrittenAsItGoes) {
    for (const int signal : {SIGHUP, SIGKILL}) {
        const std::string tag = signal == SIGHUP ? "hangup" : "killed";
        SCOPED_TRACE(tag);
        const std::string record = scratch.Path(tag + ".txt");
        const std::string prefs = scratch.Path(tag + ".json");
        const pid_t pid = Spawn(tag, {"--scene", "WoodCut", "--seed", "1", "--prefs", prefs, "--autoplay", "--record", record});
        ASSERT_GT(pid, 0);
        for (int i = 0; i < 600 && !CatchesTerminate(pid); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(CatchesTerminate(pid)) << "the window never opened: " << ReadWholeFile(scratch.Path(tag + ".err"));
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));  // the bot answers the consent and taps
        ::kill(pid, signal);
        const int status = Wait(pid);
        const std::string script = ReadWholeFile(record);
        EXPECT_EQ(script.rfind("# Recorded by homestead --record", 0), 0u) << script;
        EXPECT_NE(script.find(" pointer down "), std::string::npos) << script;
        ASSERT_FALSE(script.empty());
        EXPECT_EQ(script.back(), '\n') << "whole lines only";
        if (signal == SIGHUP) {
            EXPECT_EQ(status, 0) << ReadWholeFile(scratch.Path(tag + ".err"));
            EXPECT_NE(ReadWholeFile(prefs).find("Settings.WindowWidth"), std::string::npos) << "the window's place is kept";
        } else {
            EXPECT_EQ(status, 128 + SIGKILL);
        }
    }
}

// The X server dies under a running game: the run ends as a closed window does, with its own
// status (here 1: the levels asked for were not reached), the recording, the sound file's header
// and the window's place all written; not Xlib's exit(1) on the spot.
TEST_F(WindowProcessTest, ALostDisplayEndsTheRunAsAQuitAndFinishesEveryFile) {
#if defined(__SANITIZE_ADDRESS__)
    // Under the sanitizer's timing Mesa's software rasteriser thread can still be presenting a
    // picture when the X server dies, and crashes in the driver on the dead connection; the
    // suite's own build checks what the game does about a lost display.
    GTEST_SKIP() << "the software rasteriser's own threads race a dead X server under the sanitizer";
#endif
    std::string error;
    std::unique_ptr<VirtualDisplay> own = VirtualDisplay::Start(error, 1080, 1920);
    if (!own) {
        GTEST_SKIP() << "no X server of its own: " << error;
    }
    const std::string record = scratch.Path("lost.txt");
    const std::string wav = scratch.Path("lost.wav");
    const std::string prefs = scratch.Path("lost.json");
    const WindowChild child = SpawnHomestead(scratch, own->name(), "lost",
                                             {"--scene", "WoodCut", "--seed", "1", "--prefs", prefs, "--autoplay", "--levels",
                                              "50", "--record", record, "--audio-out", wav});
    ASSERT_GT(child.pid, 0);
    for (int i = 0; i < 600 && !CatchesTerminate(child.pid); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(CatchesTerminate(child.pid)) << "the window never opened: " << ReadWholeFile(child.err);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    own.reset();  // the server goes, with the game's window on it
    EXPECT_EQ(WaitFor(child), 1) << ReadWholeFile(child.err);
    const std::string err = ReadWholeFile(child.err);
    EXPECT_NE(err.find("homestead: the display was lost"), std::string::npos) << err;
    EXPECT_NE(err.find("levels ended"), std::string::npos) << err;
    EXPECT_NE(ReadWholeFile(record).find(" pointer down "), std::string::npos);
    const std::string sound = ReadWholeFile(wav);
    ASSERT_GT(sound.size(), 44u);
    const auto byteAt = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(sound[i])); };
    const std::uint32_t dataBytes = byteAt(40) | byteAt(41) << 8 | byteAt(42) << 16 | byteAt(43) << 24;
    EXPECT_EQ(dataBytes, sound.size() - 44) << "the header counts every sample written";
    EXPECT_NE(ReadWholeFile(prefs).find("Settings.WindowWidth"), std::string::npos) << "the window's place is kept";
}

TEST_F(WindowProcessTest, AnUnwritablePictureIsAFailureNotASuccess) {
    std::vector<std::string> args = ShotArgs("Menu", "bad", 0.0);
    args[7] = scratch.Path("no-such-folder/shot.png");
    EXPECT_EQ(Wait(Spawn("bad", args)), 2);
    EXPECT_NE(ReadWholeFile(scratch.Path("bad.err")).find("cannot write"), std::string::npos);
}
}  // namespace

#endif
