/*
 * Checks how the swinging bar turns its position into damage, where the swing turns round, and how
 * far the force arrow rotates. A test that needs another lower bound or stored power sets it
 * before Load(), because the scene takes both in while it loads. After that the bar is stopped at
 * a chosen value, stepped by hand or run by the engine, and the results are read back from the
 * bar, its labels and the indicator.
 */
#include "WoodCutTestScene.h"

#include "game/woodcut/GameConstants.h"

namespace {
namespace Keys = GameConstants::WoodCut::Constants;

class AttackBarTest : public WoodCutTestScene {};

struct StopCase {
    float sliderMin;
    float stopAt;
    int damage;
};
}  // namespace

TEST_F(AttackBarTest, TheDamageIsThePowerLessTheDistanceFromTheZeroPoint) {
    // The fraction is cut off after the subtraction: 40 - 13.4 = 26.6 gives 26, while cutting 13.4
    // to 13 first would give 27.
    const StopCase cases[] = {
        {-40.0f, 0.0f, 40},   {-40.0f, 40.0f, 0}, {-40.0f, -40.0f, 0}, {-40.0f, 13.4f, 26},
        {-40.0f, -13.4f, 26}, {0.0f, 0.0f, 40},   {0.0f, 40.0f, 0},
    };
    for (const StopCase& c : cases) {
        sliderMin = c.sliderMin;
        Load();
        StopBarAt(c.stopAt);
        EXPECT_EQ(bar->CurrentValue(), c.damage) << "range from " << c.sliderMin << ", stop at " << c.stopAt;
        EXPECT_EQ(bar->GetAttackValue(), c.damage);
        EXPECT_EQ(bar->GetAttackValue(), c.damage) << "a standing bar reads the same again";
    }
}

TEST_F(AttackBarTest, TheSwingStartsDownwardAndTurnsAtTheWholePartOfEachBound) {
    Load();
    EventAggregation::EventAggregator::Publish<OnStartGame>();
    EXPECT_TRUE(log.Contains("<color=red>Start Game</color>"));
    const float step = 40.0f / 30.0f;
    engine.RunFor(0.02);
    EXPECT_LT(bar->slider->value(), 0.0f);
    EXPECT_EQ(bar->currentDamage->text, std::to_string(bar->CurrentValue()));

    // Runs until the value has come back up from the lower end: it reached -40 exactly.
    float lowest = 0.0f;
    // The way down from 0 to -40 takes 30 steps of 40 / 30, so these runs reach the lower end and
    // leave time to climb again.
    for (int i = 0; i < 40; ++i) {
        engine.RunFor(0.02);
        lowest = std::min(lowest, bar->slider->value());
    }
    EXPECT_FLOAT_EQ(lowest, -40.0f);
    EXPECT_TRUE(bar->toIncrease);
    EXPECT_FLOAT_EQ(bar->Step(), step);
}

TEST_F(AttackBarTest, ANonIntegralUpperBoundTurnsOnceTheWholePartIsReached) {
    PlayerPrefs::SetFloat(Keys::PrefsPower, 57.6f);
    Load();
    EXPECT_EQ(bar->maxDamage->text, "57");
    bar->SetToRoll(true);
    bar->toIncrease = true;

    // One step is 57.6 / 30 = 1.92, so without the upper bound 56.9 would go on to 58.82.
    bar->slider->SetValue(56.9f);
    bar->FixedUpdate();
    EXPECT_TRUE(bar->toIncrease) << "56 is below the bound's whole part";
    EXPECT_FLOAT_EQ(bar->slider->value(), 57.6f) << "the slider keeps the value within its bounds";

    // The whole part 57 is reached, so one update both turns the swing and takes the first step
    // down: 57.1 - 1.92 = 55.18.
    bar->slider->SetValue(57.1f);
    bar->FixedUpdate();
    EXPECT_FALSE(bar->toIncrease);
    EXPECT_FLOAT_EQ(bar->slider->value(), 57.1f - 57.6f / 30.0f);

    bar->SetHalfStep();
    EXPECT_FLOAT_EQ(bar->Step(), 57.6f / 60.0f);
    cutter->Init();
    EXPECT_FLOAT_EQ(bar->Step(), 57.6f / 30.0f);
}

TEST_F(AttackBarTest, TheArrowTurnsByMinusOnePointEightTimesItsStepPerUnit) {
    Load();
    for (const float value : {0.0f, 10.0f, -25.5f, 40.0f}) {
        StopBarAt(value);
        engine.Step();
        const float whole = static_cast<float>(static_cast<int>(value));
        // With offset 10 and step 0.5, -25.5 counts as -25 and gives 10 + 22.5 = 32.5. For 40 the
        // result is 10 - 36 = -26, which the fmod below turns into 334 to match an angle read back
        // as 0 to 360.
        const float expected = indicator->offset - 1.8f * whole * indicator->step;
        const float z = indicator->ArrowContainer->transform().localEulerAngles().z;
        const float turned = std::fmod(expected + 360.0f, 360.0f);
        EXPECT_NEAR(z, turned, 1e-3f) << "value " << value;
    }
}
