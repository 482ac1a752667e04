#pragma once

#include "core/events/IEventBase.h"
#include "core/events/IEventSubscriber.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

// The level's start caption: shows the caption it is handed, plays its animation and gives the
// signal to play when the animation has had its time.
class StartText : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;

    // Typed listener of OnLoadScene.
    void PlayStartTextAndStart(EventAggregation::IEventBase* eventBase);

    // Set in the scene. The animator has a state "StartText" on layer 0.
    Ref<Text> text;
    Ref<Animator> animator;

private:
    Routine StartGame();
};
