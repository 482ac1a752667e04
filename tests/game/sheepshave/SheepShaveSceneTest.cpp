/*
 * Plays whole levels of the real scene, one for each seed, and checks how they end. At the start
 * of a frame the bot sets the input, the engine then runs the game on it, and LevelReport hands
 * the result to a listener, which ends the loop. Afterwards the queue, the stage bar and the log
 * have to agree on a single win.
 */
#include "bots/SheepShaveBot.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/host/LevelReport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "scenes/BuildOrder.h"
#include "TableCase.h"
#include "game/sheepshave/Shave.h"
#include "game/sheepshave/ShaveController.h"
#include "game/sheepshave/SheepShaveStageBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The real scene, played by its bot through the pointer alone.
class SheepShaveSceneTest : public ::testing::TestWithParam<std::uint64_t> {
protected:
    // The members are constructed before this body runs, so the preference set here already falls
    // within the scope of prefs.
    SheepShaveSceneTest() {
        LogSinks::SetStderr(false);
        RegisterGameScenes(engine);
        PlayerPrefs::SetInt("AdConsent", 2);  // answered at an earlier start
    }

    ScopedPlayerPrefs prefs;
    LogCapture log;
    Engine engine;
};

TEST_P(SheepShaveSceneTest, TheBotShearsEverySheepOfTheLevelAndWins) {
    // Seeded before the scene is loaded, so that random choices made while it is set up also
    // repeat for the same seed.
    Random::InitState(GetParam());
    std::unique_ptr<Bot> bot = MakeSheepShaveBot();
    std::optional<bool> won;
    double endedAt = 0.0;
    const int listener = LevelReport::AddListener([&](const std::string& scene, bool result) {
        // Keeps the first result for this scene; a later report cannot overwrite it or its time.
        if (scene == "SheepShave" && !won) {
            won = result;
            endedAt = engine.time().time;
        }
    });
    const int hook = engine.AddFrameStartHook([&] { bot->Think(engine, engine.input()); });
    engine.LoadSceneNow("SheepShave");
    // One frame has to run before the lookups below, which read the chosen number of sheep and the
    // wool of the first one.
    engine.Step();
    const Ref<ShaveController> queue = engine.scene().FindObjectOfType<ShaveController>();
    ASSERT_TRUE(queue);
    const int sheep = queue->maxSheepCountOnLevel;
    const int woolPerSheep = engine.scene().FindObjectOfType<Shave>()->transform().childCount();
    // The limit is in engine time, not in real seconds.
    while (!won && engine.time().time < 180.0) {
        engine.Step();
    }
    engine.RemoveFrameStartHook(hook);
    LevelReport::RemoveListener(listener);

    ASSERT_TRUE(won.has_value()) << "no end within 180 s";
    EXPECT_TRUE(*won);
    EXPECT_GE(sheep, 3);
    EXPECT_LE(sheep, 5);
    EXPECT_GE(woolPerSheep, 150);
    // The winning call still brings in one more sheep, so a level of 4 ends with a count of 5.
    EXPECT_EQ(queue->currentShavedCount, sheep + 1);
    const auto* bar = engine.scene().FindObjectOfType<SheepShaveStageBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->Finished());
    EXPECT_EQ(log.Count("Published OnFinish event from ShaveController (ShaveController) with params"), 1);
    // The message after the check is evaluated only on failure, when the list has at least one
    // entry for front() to return.
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
    RecordProperty("sheep", sheep);
    RecordProperty("wonAt", std::to_string(endedAt));
}

INSTANTIATE_TEST_SUITE_P(Seeds, SheepShaveSceneTest, ::testing::Values(1u, 2u, 3u), SeedNames());

}  // namespace
