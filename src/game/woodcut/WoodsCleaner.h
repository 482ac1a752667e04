#pragma once

#include "core/events/IEventBase.h"
#include "core/events/IEventSubscriber.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

// The sweeper: a trigger volume that comes to the height of each newly live chop trigger and,
// for half a second, knocks loose tree pieces away to the left. Its collider starts disabled.
class WoodsCleaner : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    // How long the volume stays on after a trigger goes live, in game seconds.
    static constexpr float SweepSeconds = 0.5f;

private:
    void CleanWoods(EventAggregation::IEventBase* eventBase);
    Routine DisableAfterSweep();
};
