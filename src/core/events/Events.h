#pragma once

#include "core/events/IEventBase.h"
#include "core/events/StimulType.h"
#include "engine/scene/Object.h"

#include <string>

class Collider;  // a physics collider; defined in engine/physics/Collider.h

// Payload-free events of the bus's own library; the game neither publishes nor hears them.
namespace EventAggregation {
class SimpleEvent : public IEventBase {};
class IntEvent : public IEventBase {
public:
    int Value = 0;
};
}  // namespace EventAggregation

// The game's events. Which are published with an object (typed) and which parameterless
// (simple) is fixed per event; see docs/engine/CORE.md.

// typed: GameManager -> StartText
struct OnLoadScene : EventAggregation::IEventBase {
    std::string startText;
};
// simple
struct OnStartGame : EventAggregation::IEventBase {};
// simple: the level is won
struct OnFinish : EventAggregation::IEventBase {};
// simple: the level is lost
struct OnPlayerDie : EventAggregation::IEventBase {};
// simple
struct OnLoadNextLevel : EventAggregation::IEventBase {};
// simple
struct OnRestartGame : EventAggregation::IEventBase {};
// simple only, so it is no IEventBase
struct OnLevelProgressChange {};
// typed
struct OnAddingScore : EventAggregation::IEventBase {
    int Value = 0;
};
// typed
struct OnGetStimulationText : EventAggregation::IEventBase {
    StimulType Value = StimulType::None;
};
// simple
struct OnThrowFruit : EventAggregation::IEventBase {};
// simple
struct OnCatchFruit : EventAggregation::IEventBase {};
// simple
struct OnTreeIsChopped : EventAggregation::IEventBase {};
// typed: the chop trigger that is the next one to hit
struct OnNextChopTriggerActivated : EventAggregation::IEventBase {
    Ref<Collider> collider;
};
// typed: the chop trigger that was hit
struct OnChopTriggered : EventAggregation::IEventBase {
    Ref<Collider> collider;
};
// simple
struct OnDiskChopFinished : EventAggregation::IEventBase {};
// defined, never published
struct OnTreeInitialized : EventAggregation::IEventBase {
    float Value = 0.0f;
};
// defined, never published
struct OnAllDisksChopped : EventAggregation::IEventBase {};
