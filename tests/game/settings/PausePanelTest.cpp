// The pause panel on a tiny scene: a falling ball, a timed routine and a tween stand still while
// it is up, and go on after Resume exactly as if there had been no pause.

#include "engine/log/Debug.h"
#include "engine/host/BackKey.h"
#include "engine/loop/Engine.h"
#include "engine/host/PauseRequest.h"
#include "engine/loop/StillnessScene.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/settings/PausePanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// What a player could tell apart, and the frame count.
struct Snapshot {
    GameState state;
    long long frame;
    bool operator==(const Snapshot&) const = default;
};

Snapshot SnapshotOf(Engine& engine) { return {GameStateOf(engine), engine.time().frame}; }

class PausePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        engine.pauseAllowed = true;
        engine.AddScene("Level", BuildStillnessLevel);
        engine.AddScene("Menu", [](Scene&) {});
        engine.LoadSceneNow("Level");
    }

    PausePanel& Menu() { return *engine.scene().FindObjectsOfType<PausePanel>().front(); }
    Snapshot Now() { return SnapshotOf(engine); }
    void Tap(const std::string& button) {
        const Vector2 at = engine.scene().Find(button)->GetComponent<RectTransform>()->GetCanvasRect().center();
        engine.input().PointerDown(at.x, at.y);
        engine.Step();
        engine.input().PointerUp();
        engine.Step();
    }

    Engine engine;
};

TEST_F(PausePanelTest, TimeStandsStillWhilePausedAndResumeGoesOnExactlyAsWithoutThePause) {
    Snapshot expected{};
    {
        Engine straight;  // the same scene, never paused (the current engine while it lives)
        straight.AddScene("Level", BuildStillnessLevel);
        straight.LoadSceneNow("Level");
        straight.StepFrames(90);
        expected = SnapshotOf(straight);
    }

    engine.StepFrames(30);
    ASSERT_FALSE(Menu().isOpen());
    EXPECT_TRUE(BackKey::Press()) << "Escape opens the pause panel";
    ASSERT_TRUE(Menu().isOpen());
    EXPECT_TRUE(engine.paused());
    EXPECT_NE(engine.scene().Find("PausePanel"), nullptr);
    const Snapshot atPause = Now();
    engine.StepFrames(120);
    EXPECT_EQ(Now(), atPause) << "nothing moved behind the pause panel";

    Tap("ResumeButton");
    EXPECT_FALSE(engine.paused());
    EXPECT_EQ(engine.scene().Find("PausePanel"), nullptr) << "the panel is hidden again";
    // The two frames of the tap were paused ones; sixty game frames remain.
    EXPECT_EQ(Now(), atPause);
    engine.StepFrames(60);
    Snapshot after = Now();
    // Frame numbers count game frames: the paused ones did not advance them either.
    EXPECT_EQ(after, expected);
}

TEST_F(PausePanelTest, EscapeAgainResumesAndAHeldPressIsReleasedInAGameFrameFirst) {
    engine.StepFrames(5);
    engine.input().PointerDown(540.0f, 300.0f);
    engine.Step();
    ASSERT_TRUE(engine.input().pointerHeld);
    Menu().Open();
    EXPECT_FALSE(engine.paused()) << "the release is taken by one more game frame";
    const long long frame = engine.time().frame;
    engine.Step();
    EXPECT_TRUE(engine.paused());
    EXPECT_FALSE(engine.input().pointerHeld);
    EXPECT_EQ(engine.time().frame, frame + 1);

    EXPECT_TRUE(BackKey::Press());
    EXPECT_FALSE(engine.paused());
    EXPECT_FALSE(Menu().isOpen());
}

TEST_F(PausePanelTest, RestartAndMenuLoadAScene_AndTheLoadEndsThePause) {
    PauseRequest::Ask();  // what the window does when it loses focus
    ASSERT_TRUE(engine.paused());
    const long long loads = engine.SceneLoadCount();
    Tap("RestartLevelButton");
    EXPECT_EQ(engine.SceneLoadCount(), loads + 1);
    EXPECT_EQ(engine.scene().name(), "Level");
    EXPECT_FALSE(engine.paused());
    EXPECT_FALSE(Menu().isOpen());

    Menu().Open();
    Tap("MenuButton");
    EXPECT_EQ(engine.scene().name(), "Menu");
    EXPECT_FALSE(engine.paused());
    EXPECT_FALSE(BackKey::Press()) << "the level's handlers went with it";
}

// Headless (and so in the replay of a window session) nothing pauses: the run plays straight on.
TEST_F(PausePanelTest, WhereTheHostCannotPauseThePanelNeverOpens) {
    engine.pauseAllowed = false;
    Tap("PauseButton");
    EXPECT_FALSE(Menu().isOpen());
    EXPECT_FALSE(engine.paused());
    EXPECT_TRUE(BackKey::Press()) << "the panel still takes Escape, and does nothing with it";
    EXPECT_FALSE(engine.paused());
    const Snapshot before = Now();
    engine.Step();
    EXPECT_NE(Now(), before);
}
}  // namespace
