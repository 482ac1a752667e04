/*
 * Publishes game events and checks over simulated time how the panels, confetti and fireworks
 * answer them. SetUp loads the level and runs one frame; a test then publishes an event, notes
 * Now() and uses RunTo to move to moments counted from it. Effects are checked 0.05 s before and
 * after the moment they should switch, so a changed delay or duration shows up as a failure on one
 * of the two sides.
 */
#include "LevelFlowFixture.h"

#include "core/events/Events.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using EventAggregation::EventAggregator;

class FeedbackTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        AddFlowScene("Level");
        engine.LoadSceneNow("Level");
        engine.Step();
    }
    // The effects start inactive, so they are looked up under their canvas rather than by Find:
    // the confetti over the level-end panels, the rest on the level flow's canvas.
    GameObject& Effect(const std::string& name) {
        // A name missing under Canvas gives null here, and the lookup moves on to LevelEndCanvas.
        // The name has to exist under one of the two, since the second result is dereferenced
        // directly.
        Transform* found = Find("Canvas")->transform().Find(name);
        return (found != nullptr ? found : Find("LevelEndCanvas")->transform().Find(name))->gameObject();
    }
    // Runs until `seconds` after `since`.
    void RunTo(double since, double seconds) { Run(since + seconds - Now()); }
    void Praise(StimulType type) {
        OnGetStimulationText praise;
        praise.Value = type;
        EventAggregator::Publish(praise);
    }
};

TEST_F(FeedbackTest, WinSlidesThePanelInAndOverlappingConfettiEndsWithTheFirst) {
    GameObject& confetti = Effect("Confetti");
    EXPECT_FALSE(confetti.activeSelf());
    EventAggregator::Publish<OnFinish>();
    const double first = Now();
    EXPECT_FALSE(confetti.activeSelf()) << "the confetti waits for a later frame";
    engine.Step();
    EXPECT_TRUE(confetti.activeSelf());

    RunTo(first, 0.85);
    EXPECT_EQ(Find("WinPanel")->GetComponent<RectTransform>()->anchoredPosition().y, 0.0f);

    // The second win comes while the first confetti is still on. Its own 2.5 s would last until
    // about 3.5 s, so the check at 3.6 s lies beyond both routines.
    RunTo(first, 1.0);
    EventAggregator::Publish<OnFinish>();
    RunTo(first, 2.45);
    EXPECT_TRUE(confetti.activeSelf());
    RunTo(first, 2.55);
    EXPECT_FALSE(confetti.activeSelf()) << "the first routine's end switches it off for both";
    RunTo(first, 3.6);
    EXPECT_FALSE(confetti.activeSelf());
}

TEST_F(FeedbackTest, InsanePraiseFiresFireworksHalfASecondLaterForPointEightSeconds) {
    GameObject& fireworks = Effect("Fireworks");
    const Text& word = *Find("StimulText")->GetComponent<Text>();
    const Animator& animator = *Find("StimulText")->GetComponent<Animator>();

    Praise(StimulType::Insane);
    const double praisedAt = Now();
    EXPECT_EQ(word.text, "Insane");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Insane"));
    // Fireworks start at 0.5 s and last 0.8 s, so they end at 1.3 s; the four checks surround
    // those two moments.
    RunTo(praisedAt, 0.45);
    EXPECT_FALSE(fireworks.activeSelf());
    RunTo(praisedAt, 0.55);
    EXPECT_TRUE(fireworks.activeSelf());
    RunTo(praisedAt, 1.25);
    EXPECT_TRUE(fireworks.activeSelf());
    RunTo(praisedAt, 1.35);
    EXPECT_FALSE(fireworks.activeSelf());

    for (const StimulType calm : {StimulType::Good, StimulType::Perfect}) {
        Praise(calm);
        // One second is long enough to catch unwanted fireworks, which would be visible from 0.5 s
        // to 1.3 s after the praise.
        Run(1.0);
        EXPECT_FALSE(fireworks.activeSelf());
    }
    EXPECT_EQ(word.text, "Perfect");
}

TEST_F(FeedbackTest, StartSlidesTheMainMenuAwayAndLossSlidesTheLosePanelIn) {
    // No event is published first: the menu leaves by itself once the level starts. At 1.6 s it is
    // on its way, and by 3.6 s it rests at exactly 4000.
    Run(1.6);
    EXPECT_GT(Find("MainMenuPanel")->GetComponent<RectTransform>()->anchoredPosition().y, 0.0f);
    Run(2.0);
    EXPECT_EQ(Find("MainMenuPanel")->GetComponent<RectTransform>()->anchoredPosition().y, 4000.0f);

    EventAggregator::Publish<OnPlayerDie>();
    Run(0.85);
    const Vector2 lose = Find("LosePanel")->GetComponent<RectTransform>()->anchoredPosition();
    EXPECT_EQ(lose.x, 0.0f);
    EXPECT_EQ(lose.y, 0.0f);
    EXPECT_FALSE(Effect("Confetti").activeSelf()) << "no confetti for a lost level";
}

}  // namespace
