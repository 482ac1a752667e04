/*
 * Plays the DropIt scene from load to win with a bot, once for each of four random seeds. The bot
 * thinks in a hook at the start of each frame, so the loops only have to step the engine. A
 * level-report listener turns the end of the level into text, which stops the first loop; the
 * second goes on until another scene is up, and then the log is counted.
 */
#include "TableCase.h"
#include "bots/DropItBot.h"
#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/host/LevelReport.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "scenes/BuildOrder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The real "DropIt" scene, played by its bot through pointer input only.
class DropItLevelTest : public ::testing::TestWithParam<int> {
protected:
    DropItLevelTest() {
        LogSinks::SetStderr(false);
        RegisterGameScenes(engine);
        PlayerPrefs::SetInt("AdConsent", 2);  // answered at an earlier start
    }

    // Members are built in this order and destroyed in reverse, so the preferences and the log
    // capture outlast the engine.
    ScopedPlayerPrefs prefs;
    LogCapture log;
    Engine engine;
};

TEST_P(DropItLevelTest, BotWinsByCatchingEightFruits) {
    Random::InitState(static_cast<std::uint64_t>(GetParam()));
    std::unique_ptr<Bot> bot = MakeDropItBot();
    std::vector<std::string> ended;
    const int listener = LevelReport::AddListener([&](const std::string& scene, bool won) {
        ended.push_back(scene + (won ? " won" : " lost"));
    });
    const int hook = engine.AddFrameStartHook([&] { bot->Think(engine, engine.input()); });
    engine.LoadSceneNow("DropIt");
    // If the level never ends, the two-minute limit leaves `ended` empty and the comparison below
    // fails instead of the test hanging.
    while (ended.empty() && engine.time().time < 120.0) {
        engine.Step();
    }
    const double wonAt = engine.time().time;
    // The bot goes on to the next level from the win panel.
    while (engine.scene().name() == "DropIt" && engine.time().time < wonAt + 10.0) {
        engine.Step();
    }
    // Hook and listener hold references to locals of this test, so both go before those do.
    engine.RemoveFrameStartHook(hook);
    LevelReport::RemoveListener(listener);

    EXPECT_EQ(ended, std::vector<std::string>{"DropIt won"});
    EXPECT_EQ(log.Count("<color=red>Fruit was catched!</color>"), 8) << "won at " << wonAt << " s";
    EXPECT_EQ(log.Count("<color=red>FINISH LEVEL!</color>"), 1);
    EXPECT_EQ(log.Count("<color=red>GameOver</color>"), 1);
    EXPECT_EQ(engine.scene().name(), "GrowIt");
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
}

INSTANTIATE_TEST_SUITE_P(DropIt, DropItLevelTest, ::testing::Values(1, 2, 3, 4), SeedNames());

}  // namespace
