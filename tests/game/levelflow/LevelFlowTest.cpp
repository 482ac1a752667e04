/*
 * Plays scenes of the level flow from the opening caption to the win or lose panel, and on to the
 * next game, a restart or a choice in the menu. Levels are ended by publishing OnFinish or
 * OnPlayerDie, or by debug keys, and the result is read from the panels, the "currentLevel"
 * preference, the loaded scene and the log. Tests that end a level first wait in
 * PlayThroughCaption until PlayerManager reports that play has started. Scene loads asked for by a
 * button take effect only when the engine steps.
 */
#include "LevelFlowFixture.h"

#include "core/events/Events.h"
#include "game/levelflow/LevelManager.h"
#include "game/levelflow/PlayerManager.h"
#include "game/levelflow/StartText.h"
#include "engine/host/LevelReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/BuildOrder.h"

#include <utility>
#include <vector>

namespace {

using EventAggregation::EventAggregator;

class LevelFlowTest : public LevelFlowFixture {
protected:
    // Relies on Find returning null for a panel that is not showing, so being found by name stands
    // for being visible.
    bool Active(const std::string& name) { return Find(name) != nullptr; }
    std::string WinCaption() { return Find("LevelText")->GetComponent<Text>()->text; }
    bool Started() { return scene().FindObjectOfType<PlayerManager>()->isGameStarted; }
    void PlayThroughCaption() {
        // Three seconds leave ample room for the caption, whose state lasts 1.5 seconds.
        ASSERT_TRUE(RunUntil([this] { return Started(); }, 3.0));
    }
};

TEST_F(LevelFlowTest, CaptionIsLoggedShownAndPlayStartsWhenItsStateEnds) {
    // The empty caption is a case of its own: it must still be logged and hold back play for the
    // full 1.5 seconds.
    for (const std::string caption : {"Chop the tree!", ""}) {
        SCOPED_TRACE("caption '" + caption + "'");
        AddFlowScene("Level", caption);
        engine.LoadSceneNow("Level");
        log.Clear();
        engine.Step();
        ASSERT_EQ(log.Count(caption + " shoul be setted."), 1);
        const double captionAt = Now();
        GameObject& label = *Find("StartText");
        EXPECT_EQ(label.GetComponent<Text>()->text, caption);
        const AnimatorStateInfo state = label.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(state.IsName("StartText"));
        EXPECT_FLOAT_EQ(state.length, 1.5f);

        ASSERT_TRUE(RunUntil([this] { return Started(); }, 3.0));
        // Play starts in the first frame at or after the state's end.
        EXPECT_GE(Now() - captionAt, 1.5 - 1e-6);
        // RunUntil looks after each frame, so the start may be seen late by less than one frame.
        // The 1e-6 in the lower bound absorbs rounding in the summed frame times.
        EXPECT_LT(Now() - captionAt, 1.5 + engine.fixedFrameTime);
    }
}

TEST_F(LevelFlowTest, WinShowsOnlyTheWinPanelCaptionedWithTheStoredLevel) {
    // A stored level of 0 means that the key is left out; the panel must then read "Level 1"
    // without creating the key.
    const std::vector<std::pair<int, std::string>> cases{{0, "Level 1"}, {7, "Level 7"}};
    for (const auto& [stored, caption] : cases) {
        SCOPED_TRACE(caption);
        PlayerPrefs::DeleteAll();
        // DeleteAll also removed the consent answer, without which the level would not start by
        // itself.
        PlayerPrefs::SetInt(ConsentKey, 2);
        if (stored != 0) {
            PlayerPrefs::SetInt("currentLevel", stored);
        }
        AddFlowScene("Level");
        engine.LoadSceneNow("Level");
        PlayThroughCaption();
        // Twice: the win panel stays the only one.
        EventAggregator::Publish<OnFinish>();
        EventAggregator::Publish<OnFinish>();
        engine.Step();
        EXPECT_TRUE(Active("WinPanel"));
        EXPECT_FALSE(Active("LosePanel"));
        EXPECT_FALSE(Active("MainMenuPanel"));
        EXPECT_EQ(WinCaption(), caption);
        EXPECT_EQ(PlayerPrefs::HasKey("currentLevel"), stored != 0) << "showing the level must not store it";
    }
}

TEST_F(LevelFlowTest, WinThenLossInOneFrameEndsOnTheLosePanelAndCountsOneLevelEnd) {
    std::vector<std::pair<std::string, bool>> ends;
    const int listener = LevelReport::AddListener([&](const std::string& name, bool won) { ends.emplace_back(name, won); });
    AddFlowScene("Level");
    engine.LoadSceneNow("Level");
    PlayThroughCaption();
    // Both keys go down before the same frame, so the win and the loss fall together and their
    // order within the frame decides which panel remains.
    engine.input().KeyDown(KeyCode::A);
    engine.input().KeyDown(KeyCode::S);
    engine.Step();
    engine.Step();
    // The listener writes into a local vector, so it must be gone before the test returns.
    LevelReport::RemoveListener(listener);
    EXPECT_TRUE(Active("LosePanel"));
    EXPECT_FALSE(Active("WinPanel"));
    // A single entry, the win: the loss that follows switches the panel but is not reported as a
    // second end of the level.
    const std::vector<std::pair<std::string, bool>> expected{{"Level", true}};
    EXPECT_EQ(ends, expected);
}

TEST_F(LevelFlowTest, NextLevelCyclesTheFourGamesAndCountsTheLevel) {
    // Six flow scenes: the four games at 0..3, then two more that must also lead back to 0.
    for (const char* name : {"WoodCut", "SheepShave", "DropIt", "GrowIt", "Menu", "Other"}) {
        AddFlowScene(name);
    }
    const std::vector<std::pair<int, int>> nextOf{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 0}, {5, 0}};
    for (const auto& [from, to] : nextOf) {
        SCOPED_TRACE("from build index " + std::to_string(from));
        // Set again in every round, because the button raises the stored level to 4.
        PlayerPrefs::SetInt("currentLevel", 3);
        engine.LoadSceneNow(from);
        PlayThroughCaption();
        EventAggregator::Publish<OnFinish>();
        engine.Step();
        // Leaves only the lines written by the button and the load it asks for.
        log.Clear();
        Find("NextButton")->GetComponent<Button>()->Invoke();
        EXPECT_EQ(scene().buildIndex(), from) << "the load waits for the end of the frame";
        engine.Step();
        EXPECT_EQ(scene().buildIndex(), to);
        EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 4);
        // The log names the level from before the count, 3, while the store already holds 4.
        const std::vector<std::string> lines{"UpdateActiveLevel",
                                             "<color=red> Setted active level prefs to currentlevel = 3 </color>"};
        EXPECT_EQ(log.Messages(LogLevel::Info), lines);
    }
}

TEST_F(LevelFlowTest, RestartReloadsTheSameSceneAndKeepsTheLevel) {
    AddFlowScene("First");
    // Restarting the second scene tells a reload of the same scene from a jump back to the first
    // one.
    AddFlowScene("Second");
    PlayerPrefs::SetInt("currentLevel", 5);
    engine.LoadSceneNow("Second");
    PlayThroughCaption();
    EventAggregator::Publish<OnPlayerDie>();
    engine.Step();
    // A Ref turns false when its object is destroyed, which shows that the panel was rebuilt and
    // not just hidden.
    const Ref<GameObject> oldPanel = Find("LosePanel");
    oldPanel->transform().Find("Content")->Find("RestartButton")->GetComponent<Button>()->Invoke();
    engine.Step();
    EXPECT_FALSE(oldPanel) << "a new copy of the scene was loaded";
    EXPECT_EQ(scene().name(), "Second");
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 5);
    engine.Step();
    EXPECT_EQ(scene().FindObjectOfType<LevelManager>()->CurrentLevel(), 5);
}

TEST_F(LevelFlowTest, MenuButtonsOpenTheirGamesByName) {
    RegisterGameScenes(engine);
    // A menu button has the same name as the scene it opens, so one string both finds the button
    // and checks the result.
    for (const std::string game : {"WoodCut", "SheepShave", "DropIt"}) {
        engine.LoadSceneNow("Menu");
        engine.Step();
        Find(game)->GetComponent<Button>()->Invoke();
        engine.Step();
        EXPECT_EQ(scene().name(), game);
    }
    engine.LoadSceneNow("Menu");
    EXPECT_EQ(Find("GrowIt"), nullptr) << "the vegetable game has no menu entry";
}

}  // namespace
