/*
 * Swings a slider between its bounds and turns the place where it stands into damage. StartGame or
 * SetToRoll lets FixedUpdate move it; GetAttackValue and GameOver stop it. Init has to come first,
 * since it sets the upper bound, the step and the cutter whose power the damage methods read.
 * Damage is greatest with the slider at 0 and falls to nothing as its distance from 0 nears the
 * power.
 */
#include "game/woodcut/AttackBar.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "game/levelflow/WholeNumber.h"
#include "game/woodcut/WoodCutter.h"

#include <cmath>

using EventAggregation::EventAggregator;

void AttackBar::RegisterService() { ServiceLocator::Instance().Register<AttackBar>(this); }

void AttackBar::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnStartGame>(this, &AttackBar::StartGame);
    EventAggregator::Subscribe<OnFinish>(this, &AttackBar::GameOver);
}

void AttackBar::OnEnable() { SubscribeToNecessaryEvents(); }

void AttackBar::Init(WoodCutter& woodCutter) {
    cutter = &woodCutter;
    // A cutter that is not a Component leaves this null, and Cutter() then throws.
    cutterOwner = dynamic_cast<Component*>(&woodCutter);
    slider->SetMaxValue(woodCutter.Power());
    Debug::Log(Format("{0} MAX POWER = {1}", {woodCutter.name(), Str(woodCutter.Power())}));
    maxDamage->text = Str(WholeNumber(slider->maxValue()));
    // With a power of 300 the step is 10, so the way from 0 to the upper bound takes 30 physics
    // steps.
    step = slider->maxValue() / 30.0f;
}

void AttackBar::FixedUpdate() {
    if (!toRoll) {
        return;
    }
    Slider& bar = *slider;
    // Whole-number parts compared as reals: as ints they saturate past 2^31, and a bar of a
    // strong cutter would turn there, long before its ends, for ever short of a full stroke.
    const float whole = std::trunc(bar.value());
    // Equal whole parts are enough to turn: with an upper bound of 10.5 the bar already turns at
    // 10.15.
    if (whole == std::trunc(bar.maxValue())) {
        toIncrease = false;
    } else if (whole == std::trunc(bar.minValue())) {
        toIncrease = true;
    }
    bar.SetValue(toIncrease ? bar.value() + step : bar.value() - step);
    currentDamage->text = Str(CurrentValue());
}

// With a power of 50, a slider at -20 or at 20 gives 30.
int AttackBar::CurrentValue() const { return WholeNumber(std::fabs(std::fabs(slider->value()) - Cutter().Power())); }

double AttackBar::CurrentShare() const {
    const double power = Cutter().Power();
    // Keeps the division below from a zero power; written as a negation, it catches NaN too.
    if (!(power > 0.0)) {
        return 0.0;
    }
    const double share = std::fabs(std::fabs(static_cast<double>(slider->value())) - power) / power;
    // A slider further from 0 than twice the power would give more than 1.
    return share < 1.0 ? share : 1.0;
}

int AttackBar::GetAttackValue() {
    toRoll = false;
    return CurrentValue();
}

int AttackBar::CurrentSignedValue() const { return WholeNumber(slider->value()); }

// Taken from the upper bound, not from the current step, so a second call does not halve it again.
void AttackBar::SetHalfStep() { step = slider->maxValue() / 60.0f; }

void AttackBar::SetToRoll(bool value) { toRoll = value; }

void AttackBar::StartGame() {
    toRoll = true;
    Debug::Log("<color=red>Start Game</color>");
}

void AttackBar::GameOver() { toRoll = false; }

WoodCutter& AttackBar::Cutter() const {
    if (cutter == nullptr || !cutterOwner) {
        throw MissingReferenceError("AttackBar has no cutter: Init must run before the bar is read");
    }
    return *cutter;
}
