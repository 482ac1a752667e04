#pragma once

#include "core/events/IEventSubscriber.h"
#include "core/services/Service.h"
#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class WoodCutter;

// The swinging power bar. While it rolls, the slider moves one step every physics step and turns
// at its bounds; a tap stops it, and where it stopped is the damage of the hit (tree phase) or the
// side position of the axe (disk phase). Its upper bound is the cutter's power.
class AttackBar : public Service, public EventAggregation::IEventSubscriber {
public:
    void RegisterService() override;
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    void FixedUpdate() override;

    // Takes the cutter's power as the upper bound and a step of a thirtieth of it.
    void Init(WoodCutter& woodCutter);
    // The damage a stop now would deal: the whole part of | |value| - power |.
    int CurrentValue() const;
    // CurrentValue() over the power, unrounded and unsaturated: 1 at full damage, 0 at none,
    // whatever the power (0 with no power at all).
    double CurrentShare() const;
    // Stops the bar and returns CurrentValue().
    int GetAttackValue();
    // The slider's value truncated toward zero, sign kept.
    int CurrentSignedValue() const;
    // Half speed for the disk phase; the next Init restores the full step.
    void SetHalfStep();
    void SetToRoll(bool value);

    bool IsRolling() const { return toRoll; }
    float Step() const { return step; }

    // Set in the scene. The slider's lower bound and starting value come from the scene.
    Ref<Text> currentDamage;
    Ref<Text> maxDamage;
    Ref<Slider> slider;
    bool toIncrease = false;
    bool toRoll = false;

private:
    void StartGame();
    void GameOver();
    WoodCutter& Cutter() const;

    float step = 0.0f;
    // The cutter is a component: the handle says whether it is still there.
    Ref<Component> cutterOwner;
    WoodCutter* cutter = nullptr;
};
