/*
 * Loads the real game scenes into one engine, checks their build order and shared furniture, then
 * lets the generic bot play from the menu until five levels have been reported. A frame-start hook
 * drives the bots, a level listener collects results and a frame-end hook collects captions, so
 * the test reads the whole run from those two lists.
 */
#include "bots/GenericBot.h"
#include "engine/host/LevelReport.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/ads/AdConsent.h"
#include "game/levelflow/DebugTools.h"
#include "scenes/BuildOrder.h"

#include "bots/AdCloser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GenericBotTest : public ::testing::Test {
protected:
    GenericBotTest() {
        LogSinks::SetStderr(false);
        Random::InitState(7);
        RegisterGameScenes(engine);
    }

    // Destroyed in reverse order: the engine goes first, while the scoped prefs and the log
    // capture still stand.
    ScopedPlayerPrefs prefs;
    LogCapture log;
    Engine engine;
};

TEST_F(GenericBotTest, BuildOrderPutsTheFourGamesBeforeTheMenu) {
    const std::vector<std::string> order{"WoodCut", "SheepShave", "DropIt", "GrowIt", "Menu"};
    ASSERT_EQ(engine.SceneCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(engine.SceneNameAt(i), order[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(order[static_cast<size_t>(i)]);
        engine.LoadSceneNow(i);
        GameObject* panel = engine.scene().Find("MainMenuPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(engine.scene().FindObjectOfType<AdConsent>(true), nullptr) << "the consent question";
        EXPECT_EQ(engine.scene().FindObjectOfType<DebugTools>() != nullptr, i < 4) << "debug keys in game scenes";
    }
}

TEST_F(GenericBotTest, PlaysFromTheMenuThroughTheFourGamesInACircle) {
    std::unique_ptr<Bot> bot = MakeGenericBot();
    std::vector<std::string> levels;
    std::vector<std::string> winCaptions;
    const int listener = LevelReport::AddListener([&](const std::string& scene, bool won) {
        levels.push_back(scene + (won ? " won" : " lost"));
    });
    // The closer is asked first, and a frame it claims by returning true never reaches the game
    // bot, so the two don't both act in one frame.
    AdCloser closer;
    const int hook = engine.AddFrameStartHook([&] {
        if (!closer.Think(engine, engine.input())) {
            bot->Think(engine, engine.input());
        }
    });
    const int captions = engine.AddFrameEndHook([&] {
        GameObject* caption = engine.scene().Find("LevelText");
        if (caption == nullptr) {
            return;
        }
        const std::string& text = caption->GetComponent<Text>()->text;
        // The hook sees the same caption on many frames; comparing with the last entry keeps one
        // per change.
        if (!text.empty() && (winCaptions.empty() || winCaptions.back() != text)) {
            winCaptions.push_back(text);
        }
    });
    engine.LoadSceneNow("Menu");
    const double limit = 60.0;
    // Game time bounds the loop, so a bot that gets stuck ends in a failed comparison instead of a
    // hang.
    while (levels.size() < 5 && engine.time().time < limit) {
        engine.Step();
    }
    // The caption hook is still attached here, so a fifth caption set just after the fifth report
    // is recorded too.
    engine.StepFrames(2);
    engine.RemoveFrameStartHook(hook);
    engine.RemoveFrameEndHook(captions);
    // The listener is registered outside the engine and holds references to this test's locals, so
    // it must go before they do.
    LevelReport::RemoveListener(listener);

    // The second WoodCut shows the circle closing after GrowIt, while the captions count on to
    // Level 5 instead of restarting.
    const std::vector<std::string> expected{"WoodCut won", "SheepShave won", "DropIt won", "GrowIt won", "WoodCut won"};
    EXPECT_EQ(levels, expected);
    const std::vector<std::string> counted{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"};
    EXPECT_EQ(winCaptions, counted);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
}

}  // namespace
