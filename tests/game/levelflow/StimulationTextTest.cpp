#include "LevelFlowFixture.h"

#include "core/events/Events.h"
#include "game/levelflow/StimulationText.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace {

using EventAggregation::EventAggregator;

// The praise label of a real level flow, fed the way the wood cut feeds it: an Insane from the
// trigger in the middle of a cut, and the cut's own Good or Perfect a few hundredths later.
class PraiseGuardTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        AddFlowScene("Level");
        engine.LoadSceneNow("Level");
        engine.Step();
    }
    void Praise(StimulType type) {
        OnGetStimulationText praise;
        praise.Value = type;
        EventAggregator::Publish(praise);
    }
    const Text& Word() { return *Find("StimulText")->GetComponent<Text>(); }
    AnimatorStateInfo Playing() { return Find("StimulText")->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0); }
};

TEST_F(PraiseGuardTest, AnInsaneKeepsTheScreenForItsWholeAnimationThenPraiseComesThroughAgain) {
    Praise(StimulType::Insane);
    const double insaneAt = Now();
    for (const StimulType cut : {StimulType::Good, StimulType::Perfect, StimulType::Insane}) {
        Run(0.04);
        Praise(cut);
        EXPECT_EQ(Word().text, "Insane") << StimulTypeName(cut) << " came in over it";
        EXPECT_TRUE(Playing().IsName("Insane"));
    }
    // Still the first Insane, not restarted by the second: it ends 0.8 s after it began.
    Run(insaneAt + 0.75 - Now());
    EXPECT_TRUE(Playing().IsName("Insane"));
    EXPECT_LT(Playing().normalizedTime, 1.0f);
    Praise(StimulType::Good);
    EXPECT_EQ(Word().text, "Insane");

    Run(insaneAt + 0.85 - Now());
    Praise(StimulType::Perfect);
    EXPECT_EQ(Word().text, "Perfect") << "the guard lifts when the Insane animation is over";
    EXPECT_TRUE(Playing().IsName("Perfect"));
}

TEST_F(PraiseGuardTest, GoodAndPerfectStillCutEachOtherShort) {
    Praise(StimulType::Good);
    Run(0.04);
    Praise(StimulType::Perfect);
    EXPECT_EQ(Word().text, "Perfect");
    EXPECT_TRUE(Playing().IsName("Perfect"));
    EXPECT_LT(Playing().normalizedTime, 0.1f) << "the new praise starts from its beginning";
    Run(0.04);
    Praise(StimulType::Insane);
    EXPECT_EQ(Word().text, "Insane") << "an Insane cuts a calm praise short";
}

}  // namespace
