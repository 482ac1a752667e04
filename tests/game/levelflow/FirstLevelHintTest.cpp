/*
 * Follows the one-line hint of a first level through caption, play, first success, level end and
 * restart, checking both whether the line is visible and what is stored under its key. The first
 * fixture builds a bare level whose success is a flag the test flips; the second loads the real
 * game scenes and lets their bots earn the success. In both, the stored key is what keeps the line
 * away from later levels, so the tests check it next to the visibility.
 */
#include "LevelFlowFixture.h"
#include "TableCase.h"

#include "engine/prefs/PrefsTestFolder.h"

#include "app/GameBots.h"
#include "bots/BotRegistry.h"
#include "core/events/Events.h"
#include "game/levelflow/FirstLevelHint.h"
#include "game/levelflow/WinPanelManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "scenes/BuildOrder.h"
#include "scenes/FirstLevelHintBuilder.h"

#include <memory>
#include <string>

namespace {

const std::string Key = "Hints.Test";

class FirstLevelHintTest : public LevelFlowFixture {
protected:
    FirstLevelHintTest() {
        // The hint asks for success through a lambda that reads the fixture's flag at each call,
        // so a test can flip the flag in the middle of a running level.
        engine.AddScene("Level", [this](Scene& s) {
            const LevelFlowHandles flow = AddLevelFlow(s, LevelFlowOptions{});
            AddFirstLevelHint(s, flow.canvas->transform(), Key, "Do the thing", 300.0f, [this] { return succeeded; });
        });
    }

    // A line that does not exist and one hidden by itself or by a parent both count as not up.
    bool LineUp() {
        GameObject* line = Find("FirstLevelHint");
        return line != nullptr && line->activeInHierarchy();
    }
    // Loads the level and plays past its caption; whether the line came up by then.
    bool PlayIntoLevel() {
        // Must come before the load: a success left over from the previous level would otherwise
        // count for the new one.
        succeeded = false;
        engine.LoadSceneNow("Level");
        EXPECT_FALSE(LineUp()) << "not over the caption";
        // False means that the full six seconds passed without the line, which is how the tests
        // below show that it stays away.
        return RunUntil([this] { return LineUp(); }, 6.0);
    }

    bool succeeded = false;
};

TEST_F(FirstLevelHintTest, ComesUpWithPlayAndGoesForGoodAtTheFirstSuccess) {
    ASSERT_TRUE(PlayIntoLevel());
    EXPECT_EQ(Find("HintText")->GetComponent<Text>()->text, "Do the thing");
    Run(2.0);
    EXPECT_TRUE(LineUp()) << "it waits for the player";
    EXPECT_FALSE(PlayerPrefs::HasKey(Key));

    succeeded = true;
    // One frame is enough for the hint to see the flag, hide the line and store its key.
    engine.StepFrames(1);
    EXPECT_FALSE(LineUp());
    EXPECT_EQ(PlayerPrefs::GetInt(Key), 1);

    // The next level of the same game: never again.
    EXPECT_FALSE(PlayIntoLevel());
}

TEST_F(FirstLevelHintTest, ALevelEndedWithoutASuccessKeepsItForTheNextOne) {
    ASSERT_TRUE(PlayIntoLevel());
    // Ends the level while the success flag is still false, so the line goes but its key is not
    // written, and the next load shows it again.
    EventAggregation::EventAggregator::Publish<OnFinish>();
    engine.StepFrames(1);
    EXPECT_FALSE(LineUp()) << "nothing of the level over the win panel";
    EXPECT_FALSE(PlayerPrefs::HasKey(Key));
    EXPECT_TRUE(PlayIntoLevel());
}

TEST_F(FirstLevelHintTest, ShowsOnceAcrossARestartWithTheSameStore) {
    // Declared first and so destroyed last, after both stores that use a file in it.
    PrefsTestFolder folder;
    const std::string path = folder.Path("prefs.json");
    {
        PrefsOpenResult opened = PrefsStore::Open(path);
        ASSERT_TRUE(opened.store);
        ScopedPlayerPrefs use(*opened.store);
        // This store starts empty, without the consent answer the fixture put in its own, and the
        // level would wait for that answer.
        PlayerPrefs::SetInt(ConsentKey, 2);
        ASSERT_TRUE(PlayIntoLevel());
        succeeded = true;
        engine.StepFrames(1);
        EXPECT_FALSE(LineUp());
    }
    // A new start: the store read back from the disk.
    PrefsOpenResult reopened = PrefsStore::Open(path);
    ASSERT_TRUE(reopened.store);
    ScopedPlayerPrefs use(*reopened.store);
    // The first store went out of scope before this one was opened, so the 1 was read from the
    // file.
    EXPECT_EQ(PlayerPrefs::GetInt(Key), 1);
    EXPECT_FALSE(PlayIntoLevel());
}

// Each game's own first level, played by its bot as a player would: the line is up once play
// starts and gone, remembered, after the bot's first success; a store that remembers it shows
// none.
struct GameHintCase : TableCase {
    const char* scene;
    const std::string* key;
};

class GameHintTest : public LevelFlowFixture, public ::testing::WithParamInterface<GameHintCase> {
protected:
    GameHintTest() {
        // A fixed seed repeats the same random draws in every run, so the bot's success does not
        // fall inside the time limit by luck.
        Random::InitState(3);
        RegisterGameScenes(engine);
        RegisterGameBots();
    }
    bool LineUp() {
        GameObject* line = Find("FirstLevelHint");
        return line != nullptr && line->activeInHierarchy();
    }
};

TEST_P(GameHintTest, ShowsUntilTheFirstSuccessThenNeverAgain) {
    const GameHintCase& c = GetParam();
    std::unique_ptr<Bot> bot = BotRegistry::Create(c.scene);
    ASSERT_TRUE(bot);
    // The bot thinks at the start of each frame and feeds the engine's input. The hook holds a
    // reference to the local bot, so it must be removed before the bot is destroyed.
    const int hook = engine.AddFrameStartHook([&] { bot->Think(engine, engine.input()); });
    engine.LoadSceneNow(c.scene);
    ASSERT_TRUE(RunUntil([this] { return LineUp(); }, 10.0)) << "the line comes up with play";
    EXPECT_FALSE(PlayerPrefs::HasKey(*c.key));
    ASSERT_TRUE(RunUntil([this] { return !LineUp(); }, 40.0)) << "the bot's first success takes it away";
    EXPECT_EQ(PlayerPrefs::GetInt(*c.key), 1);
    EXPECT_EQ(engine.scene().FindObjectOfType<WinPanelManager>(), nullptr) << "gone at a success, not at the win";
    // From here nobody plays: the second load has to stay without the line because of the stored
    // key alone.
    engine.RemoveFrameStartHook(hook);

    engine.LoadSceneNow(c.scene);
    EXPECT_FALSE(RunUntil([this] { return LineUp(); }, 8.0));
}

// The scene name is used twice, to create the bot and to load the scene, so both registries must
// know it under the same spelling.
INSTANTIATE_TEST_SUITE_P(Games, GameHintTest,
                         ::testing::Values(GameHintCase{{"wood cutting"}, "WoodCut", &HintKeys::WoodCut},
                                           GameHintCase{{"sheep shearing"}, "SheepShave", &HintKeys::SheepShave},
                                           GameHintCase{{"fruit throwing"}, "DropIt", &HintKeys::DropIt},
                                           GameHintCase{{"vegetable growing"}, "GrowIt", &HintKeys::GrowIt}),
                         CaseNames());

}  // namespace
