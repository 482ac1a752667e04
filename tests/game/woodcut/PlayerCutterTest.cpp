/*
 * Checks the cutter together with what it drives: the stored power, bonus and costs, the bar that
 * takes its range from the power, the upgrade labels and the animators. The stored values outlive
 * a reload within one test, so loading twice shows what is really kept. Play is driven by
 * published events and simulated taps: OnStartGame sets the bar rolling, a tap stops it and starts
 * the swing, and the end of the swing makes the next one possible.
 */
#include "WoodCutTestScene.h"

#include "engine/animation/AnimatorHash.h"
#include "game/woodcut/GameConstants.h"

namespace {
namespace Keys = GameConstants::WoodCut::Constants;

class PlayerCutterTest : public WoodCutTestScene {};

// Gives the name hash of the state playing on layer 0, to be compared with AnimatorHash of a
// state's name.
int CutterState(const PlayerCutter& cutter) {
    return cutter.CutterAnimator()->GetCurrentAnimatorStateInfo(0).shortNameHash;
}
}  // namespace

TEST_F(PlayerCutterTest, AFreshStoreGetsTheDefaultsAndTheBarTheirPower) {
    Load();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::PrefsPower), 40.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::PrefsPowerCost), 10.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::PrefsBonus), 0.1f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::PrefsBonusCost), 10.0f);
    // Only the power, the bonus and their costs get defaults; the money key stays absent, which is
    // not the same as a stored 0.
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::PrefsMoney));
    EXPECT_TRUE(log.Contains("<color=red>Player Power in INIT = </color>40"));
    EXPECT_TRUE(log.Contains("Cutter MAX POWER = 40"));
    EXPECT_FLOAT_EQ(bar->slider->maxValue(), 40.0f);
    EXPECT_EQ(bar->maxDamage->text, "40");
    EXPECT_EQ(upgrades->power.currentPowerText->text, "40");
    EXPECT_EQ(upgrades->power.powerCostText->text, "10");
    EXPECT_EQ(upgrades->bonus.currentBonusText->text, "10%");
    EXPECT_EQ(upgrades->bonus.bonusCostText->text, "10");
}

TEST_F(PlayerCutterTest, OneUpgradeOfEachKindIsStoredShownAndKeptForTheNextLoad) {
    Load();
    cutter->IncreasePower();
    // The labels are filled from the stored values, so they are read only after a refresh that
    // follows the increase.
    upgrades->Refresh();
    EXPECT_TRUE(log.Contains("<color=red> Power before increase == 40. Cost before increase == 10.</color>"));
    EXPECT_TRUE(log.Contains("<color=blue> Power after increase == 48. Cost after increase == 15.</color>"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::PrefsPower), 48.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::PrefsPowerCost), 15.0f);
    EXPECT_FLOAT_EQ(bar->slider->maxValue(), 48.0f);
    EXPECT_EQ(bar->maxDamage->text, "48");
    // The step follows the new range at once: 48 / 30 = 1.6, so a full swing still takes as many
    // steps as before.
    EXPECT_FLOAT_EQ(bar->Step(), 1.6f);
    EXPECT_EQ(upgrades->power.currentPowerText->text, "48");
    EXPECT_EQ(upgrades->power.powerCostText->text, "15");

    cutter->IncreaseBonus();
    upgrades->Refresh();
    EXPECT_TRUE(log.Contains("<color=red> Bonus before increase == 0.1. Cost before increase == 10.</color>"));
    EXPECT_NEAR(PlayerPrefs::GetFloat(Keys::PrefsBonus), 0.4f, 1e-6f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::PrefsBonusCost), 13.0f);
    EXPECT_EQ(upgrades->bonus.currentBonusText->text, "40%");
    EXPECT_EQ(upgrades->bonus.bonusCostText->text, "13");

    // The second load builds new objects and binds the references to them, so the values below can
    // only come from the store.
    Load();
    EXPECT_FLOAT_EQ(cutter->Power(), 48.0f);
    EXPECT_NEAR(cutter->Bonus(), 0.4f, 1e-6f);
    EXPECT_EQ(bar->maxDamage->text, "48");
}

TEST_F(PlayerCutterTest, ATapBeforeTheStartOrDuringASwingDoesNothing) {
    Load();
    const int idle = AnimatorHash("Idle");
    const int attack = AnimatorHash("Attack");
    const float before = bar->slider->value();
    Tap();
    EXPECT_EQ(CutterState(*cutter), idle);
    EXPECT_FLOAT_EQ(bar->slider->value(), before);
    // A direct call is refused as well: before OnStartGame it neither allows an attack nor starts
    // the bar.
    cutter->StartAttack();
    EXPECT_FALSE(cutter->IsAttackAllowed());
    EXPECT_FALSE(bar->IsRolling());

    EventAggregation::EventAggregator::Publish<OnStartGame>();
    EXPECT_TRUE(bar->IsRolling());
    Tap();
    EXPECT_EQ(CutterState(*cutter), attack);
    EXPECT_FALSE(bar->IsRolling());
    EXPECT_FALSE(cutter->IsAttackAllowed());

    // The swing is under way: a second tap neither restarts it nor moves the stopped bar.
    const float stopped = bar->slider->value();
    // The Attack state lasts 0.4 s, so 0.3 s later the second tap still falls within the first
    // swing.
    engine.RunFor(0.3);
    Tap();
    EXPECT_FLOAT_EQ(bar->slider->value(), stopped);
    // A trigger left set would start another swing as soon as this one ended, and the cutter would
    // not be found idle below.
    EXPECT_FALSE(cutter->CutterAnimator()->IsTriggerSet(attack));
    engine.RunFor(0.2);
    EXPECT_EQ(CutterState(*cutter), idle);

    // After the hit the cutter may swing again and the bar rolls.
    cutter->StartAttack();
    EXPECT_TRUE(cutter->IsAttackAllowed());
    EXPECT_TRUE(bar->IsRolling());
}

TEST_F(PlayerCutterTest, WinningStopsTheBarAndMakesTheCutterDance) {
    Load();
    EventAggregation::EventAggregator::Publish<OnStartGame>();
    EventAggregation::EventAggregator::Publish<OnFinish>();
    EXPECT_FALSE(bar->IsRolling());
    EXPECT_TRUE(cutter->IsGameStarted());
    EXPECT_TRUE(cutter->IsAttackAllowed());
    const Quaternion expected = Quaternion::AngleAxis(-150.0f, Vector3::up());
    // The angle between the two rotations is compared, not their components, because a quaternion
    // and its negative describe the same rotation.
    EXPECT_NEAR(Quaternion::Angle(cutter->transform().rotation(), expected), 0.0f, 0.01f);
    // The animators are read a frame after the event, once they have had an update in which to
    // change state.
    engine.Step();
    EXPECT_EQ(CutterState(*cutter), AnimatorHash("Dance"));
    const Ref<Animator> camera = Camera::main()->GetComponent<Animator>();
    EXPECT_EQ(camera->GetCurrentAnimatorStateInfo(0).shortNameHash, AnimatorHash("PlayerDance"));
}

TEST_F(PlayerCutterTest, TheUpgradePanelShowsWholeNumbersEvenPastTheIntRange) {
    Load();
    PlayerPrefs::SetFloat(Keys::PrefsPower, 57.6f);
    PlayerPrefs::SetFloat(Keys::PrefsPowerCost, 1e12f);
    // The float nearest 0.7 is slightly below it, so a product taken in double and cut to a whole
    // number would show 69%.
    PlayerPrefs::SetFloat(Keys::PrefsBonus, 0.7f);
    upgrades->Refresh();
    EXPECT_EQ(upgrades->power.currentPowerText->text, "57");
    EXPECT_EQ(upgrades->power.powerCostText->text, "2147483647") << "saturates instead of wrapping";
    EXPECT_EQ(upgrades->bonus.currentBonusText->text, "70%");
    PlayerPrefs::DeleteAll();
    upgrades->Refresh();
    EXPECT_EQ(upgrades->power.currentPowerText->text, "0") << "an absent key reads as 0";
    EXPECT_EQ(upgrades->bonus.currentBonusText->text, "0%");
}
