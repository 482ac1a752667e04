/*
 * Builds a small scene with two independent bars and checks how each one fills.
 * LevelProgressBarManager adds equal parts, either through OnLevelProgressChange or through
 * AddProgress, and publishes OnFinish once it is full; ProgressBar fills gradually after a key
 * press and then changes a sprite. LoadBarScene has to come first, since the bars are looked up in
 * the loaded scene, and Init has to set the number of steps before progress counts for anything.
 */
#include "LevelFlowFixture.h"

#include "core/events/EventAggregatorCleaner.h"
#include "core/events/Events.h"
#include "core/services/ServiceLocator.h"
#include "game/levelflow/LevelManager.h"
#include "game/levelflow/LevelProgressBarManager.h"
#include "game/levelflow/ProgressBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

class LevelBarsTest : public LevelFlowFixture {
protected:
    void LoadBarScene() {
        engine.AddScene("Bars", [](Scene& s) {
            s.CreateGameObject("cleaner").AddComponent<EventAggregatorCleaner>();
            s.CreateGameObject("registry").AddComponent<ServiceLocator>();
            s.CreateGameObject("levels").AddComponent<LevelManager>();
            LevelProgressBarManager& bar = s.CreateGameObject("LevelBar").AddComponent<LevelProgressBarManager>();
            bar.currentLevel = &s.CreateGameObject("Current").AddComponent<Text>();
            bar.nextLevel = &s.CreateGameObject("Next").AddComponent<Text>();
            bar.progressLine = &s.CreateGameObject("Line").AddComponent<Image>();
            // The tests measure the fill from zero, so the line must start empty whatever amount a
            // new Image has.
            bar.progressLine->SetFillAmount(0.0f);

            ProgressBar& smooth = s.CreateGameObject("SmoothBar").AddComponent<ProgressBar>();
            smooth.barFill = &s.CreateGameObject("Fill").AddComponent<Image>();
            smooth.circleCurrentLevel = &s.CreateGameObject("CircleNow").AddComponent<Image>();
            // The two circles start with different sprites. A full bar gives the next circle this
            // one, so the change can be seen.
            smooth.circleCurrentLevel->sprite = "circle_full";
            smooth.circleNextLevel = &s.CreateGameObject("CircleNext").AddComponent<Image>();
            smooth.originCircleNext = "circle_empty";
        });
        engine.LoadSceneNow("Bars");
        engine.Step();
    }
    LevelProgressBarManager& bar() { return *scene().FindObjectOfType<LevelProgressBarManager>(); }
};

TEST_F(LevelBarsTest, EqualStepsFillTheBarInThirtyTwoBitReals) {
    struct Case {
        float steps;
        // The number of steps after which OnFinish is published. A quarter is exact in binary, so
        // four of them make exactly 1, whereas the rounded twelfths fall short.
        int stepsToFinish;
    };
    // Twelve steps of 1/12 add up to just under 1: the bar needs a thirteenth.
    for (const Case c : std::vector<Case>{{4.0f, 4}, {12.0f, 13}}) {
        SCOPED_TRACE(c.steps);
        PlayerPrefs::SetInt("currentLevel", 2);
        LoadBarScene();
        PublishCounter<OnFinish> finished;
        finished.Listen();
        bar().Init(c.steps);
        EXPECT_EQ(Find("Current")->GetComponent<Text>()->text, "2");
        EXPECT_EQ(Find("Next")->GetComponent<Text>()->text, "3");
        // Takes all steps but the last, three or twelve of them, through the event. The last is a
        // direct call, so both ways must add to the same fill.
        for (int step = 1; step < c.stepsToFinish; ++step) {
            EventAggregation::EventAggregator::Publish<OnLevelProgressChange>();
        }
        EXPECT_EQ(finished.count, 0);
        EXPECT_LT(Find("Line")->GetComponent<Image>()->fillAmount(), 1.0f);
        bar().AddProgress();
        EXPECT_EQ(finished.count, 1);
        bar().AddProgress();
        EXPECT_EQ(finished.count, 2) << "a full bar wins again at every step";
    }
}

TEST_F(LevelBarsTest, StepsBeforeInitAddNothing) {
    LoadBarScene();
    PublishCounter<OnFinish> finished;
    finished.Listen();
    // No step size has been set yet, so even fifty steps leave the amount at exactly 0 and the
    // level unfinished.
    for (int step = 0; step < 50; ++step) {
        bar().AddProgress();
    }
    EXPECT_EQ(Find("Line")->GetComponent<Image>()->fillAmount(), 0.0f);
    EXPECT_EQ(finished.count, 0);
}

TEST_F(LevelBarsTest, KeyKFillsHalfTheSmoothBarInTwentyStepsOverASecond) {
    LoadBarScene();
    const Image& fill = *Find("Fill")->GetComponent<Image>();
    const Image& next = *Find("CircleNext")->GetComponent<Image>();
    EXPECT_EQ(fill.fillAmount(), 0.0f);
    EXPECT_EQ(next.sprite, "circle_empty");

    PressKey(KeyCode::K);
    Run(0.5);
    // Twenty steps to 0.5 are 0.025 each. Half a second in, about ten are done, or 0.25; the
    // bounds leave room for a few steps either way, as PressKey has already run two frames.
    EXPECT_GT(fill.fillAmount(), 0.2f);
    EXPECT_LT(fill.fillAmount(), 0.35f);
    Run(0.6);
    // Twenty rounded additions need not give exactly 0.5, hence the tolerance.
    EXPECT_NEAR(fill.fillAmount(), 0.5f, 1e-5f);
    EXPECT_EQ(log.Count("SmoothFillProgressBar is complete"), 1);
    EXPECT_EQ(next.sprite, "circle_empty");

    // The second press goes on from the half already filled, and only the full bar changes the
    // sprite.
    PressKey(KeyCode::K);
    Run(1.1);
    EXPECT_NEAR(fill.fillAmount(), 1.0f, 1e-5f);
    EXPECT_EQ(next.sprite, "circle_full") << "a full bar lights the next level's circle";
}

}  // namespace
