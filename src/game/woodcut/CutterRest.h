#pragma once

#include "core/events/IEventSubscriber.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

// Once the tree is down the cutter takes no more taps; he lowers his axe, so that a raised one
// does not hang behind the disk-phase axe as if he were about to strike too.
class CutterRest : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;

    // Set in the scene: the cutter's animator and its trigger of the resting state, and how long
    // after the fall (when the cutter stops taking taps) he rests.
    Ref<Animator> animator;
    std::string restTrigger = "Rest";
    float delay = 1.0f;

private:
    void TreeIsChopped();
    Routine RestLater();
};
