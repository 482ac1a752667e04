/*
 * Drives a points progress bar through its static initialise and update events and reads back the
 * sprites it gives the images under a panel. Each test loads a fresh scene, sends an
 * initialisation and then updates, and compares the whole row of points after each step it cares
 * about. The finish is observed in two ways, by a listener component that counts it and by the
 * log. Other cases cover the reversed row, the completion animation, a start part way, and values
 * that match no point.
 */
#include "game/progress/ScenePointsProgressBar.h"

#include "engine/animation/Animator.h"
#include "game/progress/ProgressTestScene.h"

#include <memory>
#include <vector>

namespace {
using namespace ProgressTesting;
// Passing itself as the template argument ties InitialData, UpdateData and FinishListener to this
// bar type, and its name is what the log lines below contain.
class SheepStageBar : public ScenePointsProgressBar<SheepStageBar> {};

std::shared_ptr<const AnimatorController> PointController() {
    auto c = std::make_shared<AnimatorController>();
    // StageComplete lasts 0.5 s, so a point that is stepped 0.1 s after completing is still in it
    // and has not yet gone back to Idle. The state name must match the hash taken in the animation
    // test.
    c->states = {{"Idle", 1.0f, true, nullptr, ""}, {"StageComplete", 0.5f, false, nullptr, "Idle"}};
    c->defaultState = "Idle";
    return c;
}

void Init(float maxValue, float currentValue) {
    // The order is minimum, maximum, current. The minimum is fixed at 0, so the maximum alone sets
    // how many points are laid.
    SheepStageBar::InitializeProgress.Invoke(InitialData<SheepStageBar>{0.0f, maxValue, currentValue});
}
void Update(float currentValue) { SheepStageBar::UpdateProgress.Invoke(UpdateData<SheepStageBar>{currentValue}); }

class ProgressPointsBarTest : public ProgressSceneTest {
protected:
    void LoadBar(bool revert, bool animate) {
        Load([revert, animate](Scene& s) {
            GameObject& panel = s.CreateGameObject("Panel");
            auto& bar = s.CreateGameObject("Stages").AddComponent<SheepStageBar>();
            bar.currentStageSprite = "current";
            bar.completeStageSprite = "complete";
            bar.stagePointsParentPanel = &panel;
            bar.revert = revert;
            bar.Animate = animate;
            const auto controller = PointController();
            // The controller is captured by value as a shared pointer, so it stays alive for as
            // long as the prefab's builder does, and the points share it.
            bar.stagePointImagePrefab = MakePrefab("Point", [controller](GameObject& root) {
                root.AddComponent<Image>();
                root.AddComponent<Animator>(controller);
            });
            // The listener sits on an object of its own and hears the finish only through the
            // event, not through a pointer to the bar.
            s.CreateGameObject("Controller").AddComponent<FinishListener<SheepStageBar>>();
        });
    }
    SheepStageBar& bar() { return Get<SheepStageBar>("Stages"); }
    FinishListener<SheepStageBar>& listener() { return Get<FinishListener<SheepStageBar>>("Controller"); }
    // Sprites of the panel's points in creation order.
    std::vector<std::string> Row() {
        std::vector<std::string> out;
        for (Transform* child : engine.scene().Find("Panel")->transform().children()) {
            // Each child must carry an Image, because the result is used without a null check.
            out.push_back(child->gameObject().GetComponent<Image>()->sprite);
        }
        return out;
    }
    using Sprites = std::vector<std::string>;
};
}  // namespace

TEST_F(ProgressPointsBarTest, StagesCompleteInTurnAndTheFinishComesBeforeTheLastPointTurns) {
    LoadBar(false, false);
    Init(3.0f, 0.0f);
    EXPECT_EQ(Row(), (Sprites{"current", "", ""}));
    EXPECT_EQ(listener().heard, 0);
    Update(0.0f);
    EXPECT_EQ(Row(), (Sprites{"current", "", ""})) << "an update to 0 changes no point";
    Update(1.0f);
    // A value of n completes point n - 1 and marks point n as current: here 1 completes point 0
    // and marks point 1.
    EXPECT_EQ(Row(), (Sprites{"complete", "current", ""}));
    Update(2.0f);
    EXPECT_EQ(Row(), (Sprites{"complete", "complete", "current"}));
    EXPECT_EQ(listener().heard, 0);

    Sprites atFinish;
    // The row is copied inside the callback, which is the only way to see its state at the moment
    // of the finish. The last point is still current there and turns complete only afterwards.
    listener().onFinish = [&] { atFinish = Row(); };
    Update(3.0f);
    EXPECT_EQ(listener().heard, 1);
    EXPECT_EQ(atFinish, (Sprites{"complete", "complete", "current"}));
    EXPECT_EQ(Row(), (Sprites{"complete", "complete", "complete"}));
    EXPECT_EQ(log.Count("Finish was triggered in SheepStageBar with CurrentProgress() >= 1"), 1);
    EXPECT_TRUE(bar().Finished());
}

TEST_F(ProgressPointsBarTest, RevertShowsTheFirstStageOnTheLastPoint) {
    LoadBar(true, false);
    Init(3.0f, 0.0f);
    // With revert the stages count from the far end: stage 0 of three is point 2, and stage 1 is
    // point 1.
    EXPECT_EQ(Row(), (Sprites{"", "", "current"}));
    EXPECT_TRUE(log.Contains("Initialized SheepStageBar with Values (click for full details)"
                             "\n MinValue = 0, MaxValue = 3, CurrentValue = 0."
                             "\n Is this progress decreasing?=False."
                             "\n Is this progress visual reverted?= True"));
    Update(1.0f);
    EXPECT_EQ(Row(), (Sprites{"", "current", "complete"}));
}

TEST_F(ProgressPointsBarTest, CompletingPointsAnimateOnlyWhenAsked) {
    const int stageComplete = Animator::StringToHash("StageComplete");
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate ? "animated" : "still");
        LoadBar(false, animate);  // a fresh scene each time
        Init(2.0f, 0.0f);
        Update(1.0f);
        // Six frames take the first point 0.1 / 0.5 = 0.2 of the way through its animation. No
        // frame runs after the next update, so the second point must still read exactly 0.
        engine.StepFrames(6);  // 0.1 s into the animation, if any
        Update(2.0f);
        std::vector<Animator*> animators;
        for (Transform* child : engine.scene().Find("Panel")->transform().children()) {
            animators.push_back(child->gameObject().GetComponent<Animator>());
        }
        // This must stop the test on failure, since both entries are indexed below.
        ASSERT_EQ(animators.size(), 2u);
        for (Animator* a : animators) {
            EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).shortNameHash == stageComplete, animate);
        }
        if (animate) {
            EXPECT_GT(animators[0]->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f)
                << "the first point played once and was not restarted by the second update";
            EXPECT_EQ(animators[1]->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
        }
    }
}

TEST_F(ProgressPointsBarTest, StartingPartWayMarksOnlyTheLatestStage) {
    LoadBar(false, false);
    Init(3.0f, 2.0f);
    // A start at 2 touches points 1 and 2 only, so point 0 keeps the mark it got when the row was
    // laid.
    EXPECT_EQ(Row(), (Sprites{"current", "complete", "current"}));
    EXPECT_FALSE(bar().Decrease());

    // Each initialisation lays a new row; the old one stays and is no longer driven.
    Init(2.0f, 2.0f);
    // Starting at the maximum, 2 of 2, makes the bar a decreasing one, while 2 of 3 above did not.
    // Its finish is therefore at 0.
    EXPECT_TRUE(bar().Decrease());
    // Three old points and two new ones. In the new row 2 completes point 1, and there is no point
    // 2 to mark as current.
    EXPECT_EQ(Row(), (Sprites{"current", "complete", "current", "current", "complete"}));
    Update(0.0f);
    EXPECT_EQ(log.Count("Finish was triggered in SheepStageBar with CurrentProgress() <= 0"), 1);
}

TEST_F(ProgressPointsBarTest, ValuesOutsideTheRowChangeNoPoint) {
    LoadBar(false, false);
    Init(2.5f, 0.0f);  // not a whole number: two points, no crash
    EXPECT_EQ(Row(), (Sprites{"current", ""}));
    Update(7.0f);
    Update(-1.0f);
    Update(0.5f);
    EXPECT_EQ(Row(), (Sprites{"current", ""}));
    // Only the 7 finishes the bar, being above the maximum of 2.5. The later -1 and 0.5 add
    // nothing to the count.
    EXPECT_EQ(listener().heard, 1);
    Init(0.0f, 0.0f);  // no stages: no points, and nothing to mark current
    // The two points are those of the first row, so the second initialisation added none.
    EXPECT_EQ(Row().size(), 2u);
}
