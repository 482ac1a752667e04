/*
 * Drives the axe of the full disk phase through events and taps, and reads back its target, its
 * animation state and whether the bar is rolling. OnTreeIsChopped has to be published first, since
 * a tap before it does nothing. A tap or a finished disk then stops the bar for a set time, and
 * the timing tests look just before and just after such a moment. The contact tests instead call
 * the blade's OnTriggerEnter by hand, with colliders placed far above the scene.
 */
#include "DiskPhaseScene.h"

#include "engine/time/Time.h"
#include "game/woodcut/AxeTriggerController.h"
#include "game/woodcut/GameConstants.h"

#include <cmath>
#include <initializer_list>

namespace {
using EventAggregation::EventAggregator;
namespace Keys = GameConstants::WoodCut::Constants;
namespace Hashes = GameConstants::WoodCut::AnimatorHashes;

// `value` is what the bar reports for `slider`: the power less the slider's distance from the
// middle, so at power 40 a slider of 20 gives 20 and either end gives 0.
struct TargetCase {
    float slider;
    int value;
    float targetX;
};

class PlayerAxeTest : public DiskPhaseScene {
protected:
    // Goes through `phase` on each call because every Load builds a new disk phase and replaces
    // it; a reference kept across a Load would point into the old scene.
    PlayerAxe& Axe() const { return *phase.playerAxe; }
    float TargetY() const { return Axe().TargetPosition().y; }
    // Each case in a fresh level: the bar set to `slider`, then the tree felled.
    void ExpectTargets(std::initializer_list<TargetCase> cases) {
        for (const TargetCase& c : cases) {
            Load();
            // With a bound of 1 the target's x runs from -20 to 20, which keeps the expected
            // numbers plain.
            Axe().bound = 1.0f;
            bar->slider->SetValue(c.slider);
            // A failed ASSERT leaves this helper, so the remaining cases are skipped.
            ASSERT_EQ(bar->CurrentValue(), c.value);
            // The target is read without a frame in between, so the bar, which starts to roll now,
            // is still at the value that was set.
            EventAggregator::Publish<OnTreeIsChopped>();
            EXPECT_FLOAT_EQ(Axe().TargetPosition().x, c.targetX) << "bar value " << c.value;
        }
    }
};
}  // namespace

TEST_F(PlayerAxeTest, TheTargetFollowsTheBarValueAroundTheMiddleOfTheRange) {
    // The target is the value less half the range: 40 - 20 = 20, 0 - 20 = -20 and 20 - 20 = 0.
    ExpectTargets({{0.0f, 40, 20.0f}, {40.0f, 0, -20.0f}, {-40.0f, 0, -20.0f}, {20.0f, 20, 0.0f}});
}

// Upgraded power widens the bar, but the axe keeps to the trunk: the value is scaled back to the
// range of power 40 first, or from about 150 power on the axe only crossed the first cuts at
// the bar's turning points and the disk phase could not be won.
TEST_F(PlayerAxeTest, AStrongerCutterStillSweepsTheAxeOverTheSameTrunk) {
    // Must be set before ExpectTargets loads the scene, because Build takes both the slider's ends
    // and the cutter's power from it.
    power = 160.0f;
    // In the last case the value 160 - 120 = 40 is scaled by 40 / 160 to 10, and 10 - 20 gives
    // -10.
    ExpectTargets({{0.0f, 160, 20.0f}, {160.0f, 0, -20.0f}, {80.0f, 80, 0.0f}, {-120.0f, 40, -10.0f}});
}

TEST_F(PlayerAxeTest, TheFallenTreeBringsOutTheAxeAndRollsTheBarAtHalfSpeed) {
    Load();
    Tap();
    EXPECT_FALSE(phase.axeModel->activeSelf()) << "a tap before the tree falls does nothing";
    EXPECT_NE(Axe().CurrentState(), Hashes::AxeAttack);

    EventAggregator::Publish<OnTreeIsChopped>();
    EXPECT_TRUE(Axe().TreeIsChopped());
    EXPECT_TRUE(phase.axeModel->activeSelf());
    EXPECT_TRUE(bar->IsRolling());
    EXPECT_FLOAT_EQ(bar->Step(), 40.0f / 60.0f);

    engine.RunFor(0.5);
    Tap();
    EXPECT_EQ(Axe().CurrentState(), Hashes::AxeAttack);
    EXPECT_FALSE(bar->IsRolling());
    const float stoppedAt = phase.axe->transform().position().x;
    // The 0.9 s, with the two frames Tap runs, stay short of the one second pause; the 0.15 s
    // further down carry it past the end.
    engine.RunFor(0.9);
    EXPECT_FALSE(bar->IsRolling());
    EXPECT_FLOAT_EQ(phase.axe->transform().position().x, stoppedAt) << "the axe holds still while it strikes";
    engine.RunFor(0.15);
    EXPECT_TRUE(bar->IsRolling()) << "one second after the tap the axe follows the bar again";
}

TEST_F(PlayerAxeTest, AfterAFinishedDiskTheAxeRestsThreeSecondsAndComesBackLower) {
    Load();
    EventAggregator::Publish<OnTreeIsChopped>();
    engine.RunFor(0.5);
    const float before = TargetY();

    EventAggregator::Publish<OnDiskChopFinished>();
    EXPECT_EQ(Axe().CurrentState(), Hashes::AxeGetWoodAway);
    EXPECT_FALSE(bar->IsRolling());
    // The rest has two marks: the drop of 0.04 at two seconds and the restart at three. The checks
    // fall at 1.95, 2.05 and 3.05 s after the finished disk.
    engine.RunFor(1.95);
    EXPECT_FLOAT_EQ(TargetY(), before);
    engine.RunFor(0.1);
    EXPECT_FLOAT_EQ(TargetY(), before - 0.04f);
    EXPECT_FALSE(bar->IsRolling());
    engine.RunFor(1.0);
    EXPECT_TRUE(bar->IsRolling());
}

TEST_F(PlayerAxeTest, ATapDuringTheRestSkipsThatDisksDrop) {
    Load();
    EventAggregator::Publish<OnTreeIsChopped>();
    engine.RunFor(0.5);
    const float before = TargetY();
    EventAggregator::Publish<OnDiskChopFinished>();
    engine.RunFor(1.0);

    // The tap comes one second into the rest, before the drop that would be due at two seconds.
    Tap();
    EXPECT_EQ(Axe().CurrentState(), Hashes::AxeAttack);
    engine.RunFor(1.1);
    EXPECT_TRUE(bar->IsRolling()) << "the axe restarts one second after the tap";
    // Over five seconds after the finished disk both marks of the rest are long past, so the drop
    // was skipped and not just delayed.
    engine.RunFor(3.0);
    EXPECT_FLOAT_EQ(TargetY(), before);
}

TEST_F(PlayerAxeTest, OnFinishDoesNotStopTheAxe) {
    Load();
    EventAggregator::Publish<OnTreeIsChopped>();
    EventAggregator::Publish<OnFinish>();
    Tap();
    EXPECT_EQ(Axe().CurrentState(), Hashes::AxeAttack);
    engine.RunFor(1.1);
    EXPECT_TRUE(bar->IsRolling());
}

namespace {
// `state` is the animation playing when the blade touches an object with `tag`. `fails` and
// `insane` tell whether the touch must bring on the fail animation or the Insane praise; a case
// with neither must leave both out.
struct ContactCase {
    const char* tag;
    int state;
    bool fails;
    bool insane;
};
}  // namespace

TEST_F(PlayerAxeTest, TheBladeMissesOnFailTriggersAndEarnsInsaneOutsideTheSweep) {
    const int attack = Hashes::AxeAttack;
    const int sweep = Hashes::AxeGetWoodAway;
    const ContactCase cases[] = {
        {"FailTrigger", attack, true, false},    {"FailTrigger", sweep, false, false},
        {"InsaneTrigger", attack, false, true},  {"InsaneTrigger", sweep, false, false},
        {"Untagged", attack, false, false},
    };
    for (const ContactCase& c : cases) {
        Ref<BoxCollider> other;
        extra = [&](Scene& s) {
            GameObject& g = s.CreateGameObject(std::string("Touched") + c.tag);
            g.tag = c.tag;
            // Far above the trunk, so the axe does not reach it in play and the contact is the one
            // made by hand below.
            g.transform().SetPosition({0.0f, 50.0f, 0.0f});
            other = &g.AddComponent<BoxCollider>();
            other->isTrigger = true;
        };
        Load();
        EventAggregator::Publish<OnTreeIsChopped>();
        Axe().PlayAnimation(c.state);
        // Drops any praise sent before the contact, since the check below compares the whole list
        // and not just its last entry.
        events->praises.clear();
        phase.blade->GetComponent<AxeTriggerController>()->OnTriggerEnter(*other);

        EXPECT_TRUE(log.Contains(std::string("collided with Touched") + c.tag));
        EXPECT_EQ(Axe().CurrentState() == Hashes::AxeFail, c.fails) << c.tag;
        EXPECT_EQ(events->praises == std::vector<StimulType>{StimulType::Insane}, c.insane) << c.tag;
        // The log belongs to the fixture and outlives the reload. Two cases share each of the
        // trigger tags, so without this the first one's line would satisfy the second one's check.
        log.Clear();
    }
}

TEST_F(PlayerAxeTest, TheBladeKnocksOnlyLoosePiecesToTheRight) {
    Ref<Rigidbody> loose;
    Ref<Rigidbody> fixed;
    Ref<BoxCollider> bare;
    extra = [&](Scene& s) {
        // The return type is spelled out because a lambda would otherwise deduce GameObject by
        // value and not hand back the scene's own object.
        const auto piece = [&](const char* name, float x) -> GameObject& {
            GameObject& g = s.CreateGameObject(name);
            g.tag = Keys::TagTreePart;
            g.transform().SetPosition({x, 50.0f, 0.0f});
            return g;
        };
        GameObject& a = piece("Loose", 0.0f);
        loose = &a.AddComponent<Rigidbody>();
        loose->SetUseGravity(false);
        a.AddComponent<BoxCollider>();
        GameObject& b = piece("Fixed", 5.0f);
        fixed = &b.AddComponent<Rigidbody>();
        fixed->SetIsKinematic(true);
        b.AddComponent<BoxCollider>();
        // Has the tag and a collider but no Rigidbody, so the controller meets a piece with
        // nothing to push and has to get past it.
        bare = &piece("Bare", 10.0f).AddComponent<BoxCollider>();
    };
    Load();
    EventAggregator::Publish<OnTreeIsChopped>();
    AxeTriggerController& controller = *phase.blade->GetComponent<AxeTriggerController>();
    for (Rigidbody* body : {loose.Get(), fixed.Get()}) {
        controller.OnTriggerEnter(*body->GetComponent<BoxCollider>());
    }
    controller.OnTriggerEnter(*bare);
    engine.Step();
    // The same speed as the sweeper's push in GuideLineTest, but to the right.
    EXPECT_NEAR(loose->velocity().x, 25.0f, 0.01f);
    EXPECT_FLOAT_EQ(fixed->velocity().x, 0.0f);
}
