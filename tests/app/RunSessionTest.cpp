#include "app/HeadlessRunner.h"

#include "bots/BotRegistry.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/loop/LevelReport.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Stands in for the level flow: A wins, S loses (reporting as the win and lose panels do), R
// reloads the scene.
class KeyLevel : public Component {
public:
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
    EXPECT_EQ(parsed.error, "");
    return parsed.events;
}

class RunSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        engine.AddScene("Level", [](Scene& s) { s.CreateGameObject("flow").AddComponent<KeyLevel>(); });
        engine.AddScene("Other", [](Scene& s) { s.CreateGameObject("flow").AddComponent<KeyLevel>(); });
        engine.LoadSceneNow("Level");
    }
    void TearDown() override {
        BotRegistry::Unregister("Level");
        LogSinks::SetStderr(true);
    }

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
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Autoplay bot of scene Level stopped: lost the plot"}));
    EXPECT_EQ(out.str(), "level 1: Level won at 0.02 s\n");
}
