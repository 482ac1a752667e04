#include "app/HeadlessRunner.h"

#include "bots/BotRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/host/LevelReport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestFolder.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Stands in for the level flow: A wins, S loses (reporting as the win and lose panels do), R
// reloads the scene.
class KeyLevel : public Component {
public:
    // The three keys are tested separately, so a win and a loss can be reported in the same frame,
    // which the first test relies on.
    void Update() override {
        const std::string& scene = SceneManager::GetActiveScene().name();
        if (Input::GetKeyDown(KeyCode::A)) {
            LevelReport::Ended(scene, true);
        }
        if (Input::GetKeyDown(KeyCode::S)) {
            LevelReport::Ended(scene, false);
        }
        if (Input::GetKeyDown(KeyCode::R)) {
            SceneManager::LoadScene(scene);
        }
    }
};

// Presses a key on its first thought, then, if asked, fails.
class KeyBot : public Bot {
public:
    KeyBot(KeyCode key, bool fails) : key(key), fails(fails) {}

protected:
    void StartScene(Scene&, double) override {}
    // Counts its calls: the first presses the key, the second releases it, and from the third on a
    // failing bot throws. The press has thus taken effect before the failure.
    void Play(Scene&, double, InputState& input) override {
        ++thoughts;
        if (thoughts == 1) {
            input.KeyDown(key);
        } else if (thoughts == 2) {
            input.KeyUp(key);
        } else if (fails) {
            throw std::runtime_error("lost the plot");
        }
    }

private:
    KeyCode key;
    bool fails;
    int thoughts = 0;
};

std::vector<ScriptedInput> Script(const char* text) {
    InputScriptResult parsed = ParseInputScript(text);
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. A script with
    // a mistake fails the test but still gives back its events.
    EXPECT_EQ(parsed.error, "");
    return parsed.events;
}

class RunSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        engine.AddScene("Level", [](Scene& s) { s.CreateGameObject("flow").AddComponent<KeyLevel>(); });
        engine.AddScene("Other", [](Scene& s) { s.CreateGameObject("flow").AddComponent<KeyLevel>(); });
        // The scene is loaded before Run is called, so a bot registered in a test body arrives
        // after the first load and must still be given that scene.
        engine.LoadSceneNow("Level");
    }
    void TearDown() override {
        // The registry outlives the fixture, so a bot left in it would play in the next test.
        BotRegistry::Unregister("Level");
        LogSinks::SetStderr(true);
    }

    // Takes the options by value and fills in the start scene. The engine and both streams belong
    // to the fixture, so a second Run in a test continues with the same clock and adds to the same
    // output.
    int Run(RunOptions options) {
        options.startScene = "Level";
        options.startSceneIndex = 0;
        return RunHeadless(engine, options, out, err);
    }

    Engine engine;
    std::ostringstream out;
    std::ostringstream err;
};
}  // namespace

TEST_F(RunSessionTest, PrintsOneLinePerLevelAndStopsAtTheLevelsAskedFor) {
    RunOptions options;
    // A win and a loss in one loaded level count once; a reload is a new level.
    options.inputEvents = Script(
        "1 key down A\n1 key down S\n1.1 key up A\n1.1 key up S\n"
        "2 key down R\n2.1 key up R\n"
        "2.5 key down S\n2.6 key up S\n"
        "4 key down R\n");
    options.levels = 2;
    EXPECT_EQ(Run(options), 0);
    // The loss at 1 s adds no line because that level had already ended with the win. Only after
    // the reload at 2 s does the loss at 2.5 s count, as level 2.
    EXPECT_EQ(out.str(), "level 1: Level won at 1.00 s\nlevel 2: Level lost at 2.50 s\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_NEAR(engine.time().time, 2.5, 1e-6) << "the run ends with the frame of the last level asked for";
}

TEST_F(RunSessionTest, TimeLimitEndsTheRunAndMissingLevelsMakeItAFailure) {
    RunOptions options;
    options.inputEvents = Script("0.5 key down A\n");
    options.levels = 3;
    options.maxSeconds = 3.0;
    EXPECT_EQ(Run(options), 1);
    EXPECT_EQ(out.str(), "level 1: Level won at 0.50 s\n");
    EXPECT_EQ(err.str(), "homestead: 1 of 3 levels ended within 3 s of game time\n");
    EXPECT_NEAR(engine.time().time, 3.0, 1e-6);

    // Without --levels, running out of time is the normal end.
    RunOptions noLevels;
    // The limit is a point on the engine's clock, not a length: the first run stopped at 3 s, so
    // this one plays one more second.
    noLevels.maxSeconds = 4.0;
    EXPECT_EQ(Run(noLevels), 0);
    EXPECT_NEAR(engine.time().time, 4.0, 1e-6);
}

TEST(RunSessionDefaults, LimitIsSixHundredSecondsALevelElseAMinuteOrPastTheScript) {
    RunOptions options;
    EXPECT_EQ(DefaultMaxSeconds(options), 60.0);
    options.inputEvents = ParseInputScript("100 key down A\n").events;
    EXPECT_EQ(DefaultMaxSeconds(options), 101.0);
    options.levels = 4;
    // The levels decide once they are given: 4 * 600 = 2400, and the script, which alone gave 100
    // + 1 = 101, no longer matters.
    EXPECT_EQ(DefaultMaxSeconds(options), 2400.0);
}

TEST_F(RunSessionTest, AutoplayMakesAFreshBotForEveryLoadedScene) {
    int made = 0;
    BotRegistry::Register("Level", [&made] {
        ++made;
        return std::make_unique<KeyBot>(KeyCode::A, false);
    });
    RunOptions options;
    options.autoplay = true;
    options.levels = 3;
    options.inputEvents = Script("1 key down R\n1.1 key up R\n2 key down R\n");
    EXPECT_EQ(Run(options), 0);
    // One bot for the scene loaded at the start and one for each of the two reloads. Each new bot
    // starts with its count at zero and so presses its key again, which is what ends levels 2 and
    // 3.
    EXPECT_EQ(made, 3);
    const std::string lines = out.str();
    EXPECT_EQ(lines.rfind("level 1: Level won at 0.0", 0), 0u) << lines;
    EXPECT_NE(lines.find("level 3: Level won at 2.0"), std::string::npos) << lines;
}

TEST_F(RunSessionTest, AFailingBotStopsPlayingAndTheRunGoesOn) {
    BotRegistry::Register("Level", [] { return std::make_unique<KeyBot>(KeyCode::A, true); });
    LogCapture log;
    RunOptions options;
    options.autoplay = true;
    options.maxSeconds = 1.0;
    EXPECT_EQ(Run(options), 0);
    // Exactly one error: the bot is dropped after its first throw, or the same message would come
    // back as the run goes on to 1 s.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Autoplay bot of scene Level stopped: lost the plot"}));
    EXPECT_EQ(out.str(), "level 1: Level won at 0.02 s\n");
}

namespace {
// Saves a coin on every press of W, as a level's reward does.
class Saver : public Component {
public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::W)) {
            // Reads the old value back before adding, so two presses give 2 even if the first was
            // never written to disk.
            PlayerPrefs::SetFloat("Money", PlayerPrefs::GetFloat("Money", 0.0f) + 1.0f);
        }
    }
};
}  // namespace

// The disk refusing the save (here: a folder where the save's temp file goes, which binds root
// too) must be seen: the window shows a notice while progress is only in memory, a write that
// succeeds again hides it, and the run's status says 3 while anything is unsaved.
TEST(RunSessionSaving, RefusedWritesShowANoticeUntilAWriteSucceedsAndEndTheRunWithThree) {
    struct Case {
        const char* name;
        bool breakWrites;
        bool fixBeforeTheLastSave;
        bool noticeAtTheEnd;
        int status;
    };
    const Case cases[] = {
        {"every save written", false, false, false, 0},
        {"the disk refuses", true, false, true, 3},
        {"refused, then written again", true, true, false, 0},
    };
    for (const Case& c : cases) {
        LogSinks::SetStderr(false);
        PrefsTestFolder folder;
        const std::string path = folder.Path("prefs.json");
        PrefsOpenResult opened = PrefsStore::Open(path);
        ASSERT_TRUE(opened.store);
        // Makes this store the one PlayerPrefs works on. It is declared after the store it refers
        // to, and so is destroyed before it.
        ScopedPlayerPrefs installed(*opened.store);
        Engine engine;
        engine.AddScene("Level", [](Scene& s) { s.CreateGameObject("saver").AddComponent<Saver>(); });
        engine.LoadSceneNow("Level");
        engine.fixedFrameTime = 1.0 / 60.0;
        RunOptions options;
        options.headless = false;  // the window's session: it owns the notice
        options.inputEvents = Script("0.5 key down W\n0.6 key up W\n1.5 key down W\n1.6 key up W\n");
        std::ostringstream out;
        RunSession session(engine, options, out);
        // The obstacle comes after opening, so the store itself opens normally and only later
        // writes are refused.
        if (c.breakWrites) {
            std::filesystem::create_directory(path + ".tmp");
            WriteWholeFile(path + ".tmp/inside", "x");
        }
        bool noticeSeen = false;
        // Stops between the two presses: the save at 0.5 s has been tried, the one at 1.5 s has
        // not.
        while (engine.time().time < 1.2) {
            engine.Step();
            // Remembers whether the notice was up in any frame, so one that showed only briefly in
            // the case without trouble would be caught.
            noticeSeen = noticeSeen || session.SaveNoticeShown();
        }
        EXPECT_EQ(noticeSeen, c.breakWrites) << c.name;
        // With the folder gone, the save at 1.5 s can succeed and must clear both the notice and
        // the status 3 caused by the first.
        if (c.fixBeforeTheLastSave) {
            std::filesystem::remove_all(path + ".tmp");
        }
        while (engine.time().time < 2.0) {
            engine.Step();
        }
        EXPECT_EQ(session.SaveNoticeShown(), c.noticeAtTheEnd) << c.name;
        EXPECT_EQ(session.ExitStatus(), c.status) << c.name;
        if (c.status == 3) {
            EXPECT_EQ(session.Shortfall(), "progress could not be saved to " + path) << c.name;
        }
        // Both coins count in each case, 0 + 1 + 1 = 2, whether or not the disk took them.
        EXPECT_EQ(opened.store->GetFloat("Money", 0.0f), 2.0f) << c.name << ": the game goes on in memory";
        std::filesystem::remove_all(path + ".tmp");
        LogSinks::SetStderr(true);
    }
}
