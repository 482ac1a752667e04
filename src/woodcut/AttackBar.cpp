/*
 * Sweeps a slider back and forth between its ends from the start event to the finish event, and
 * turns its position into damage. Init must come first: it ties the bar to a cutter and sets its
 * range and speed. GetAttackValue freezes the sweep, and the value stands until SetToRoll(true)
 * lets it move again.
 */
#include "woodcut/AttackBar.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "platform/log/Debug.h"
#include "platform/log/Format.h"
#include "woodcut/WholeNumber.h"
#include "woodcut/WoodCutter.h"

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
    cutterOwner = dynamic_cast<Component*>(&woodCutter);
    slider->SetMaxValue(woodCutter.Power());
    Debug::Log(Format("{0} MAX POWER = {1}", {woodCutter.name(), Str(woodCutter.Power())}));
    maxDamage->text = Str(WholeNumber(slider->maxValue()));
    // Thirty steps cover zero to the maximum: for power 40, about 1.33 a step. This also undoes an
    // earlier SetHalfStep.
    step = slider->maxValue() / 30.0f;
}

void AttackBar::FixedUpdate() {
    if (!toRoll) {
        return;
    }
    Slider& bar = *slider;
    const int whole = WholeNumber(bar.value());
    // Compares whole numbers because fractional steps may never land exactly on an end; between
    // the ends the direction is kept.
    if (whole == WholeNumber(bar.maxValue())) {
        toIncrease = false;
    } else if (whole == WholeNumber(bar.minValue())) {
        toIncrease = true;
    }
    bar.SetValue(toIncrease ? bar.value() + step : bar.value() - step);
    currentDamage->text = Str(CurrentValue());
}

// Damage peaks in the middle: with power 40, a slider at 0 gives 40, at -25 gives 15 and at 40
// gives 0.
int AttackBar::CurrentValue() const { return WholeNumber(std::fabs(std::fabs(slider->value()) - Cutter().Power())); }

int AttackBar::GetAttackValue() {
    toRoll = false;
    return CurrentValue();
}

int AttackBar::CurrentSignedValue() const { return WholeNumber(slider->value()); }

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
