#pragma once

#include "core/events/IEventSubscriber.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

class Collider;
class PlayerAxe;

// Keeps a strike that cut from also failing. The tree moves the fail triggers beside each new
// live cut 0.1 s after the last one, while the blade is still down in the cut it just made: the
// triggers would land on it, or meet it as it rises, and the axe would wobble "Fail" after a
// good cut. So a cut closes the fail triggers, and they open again only once the blade is back
// above them (and not sweeping a finished disk away, which brushes past everything).
class FailTriggerGate : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    void FixedUpdate() override;

    bool IsOpen() const { return open; }

    // Set in the scene: the blade's "Axe" collider, the axe that plays the sweep, and the two
    // fail trigger colliders.
    Ref<Collider> blade;
    Ref<PlayerAxe> axe;
    std::vector<Ref<Collider>> failTriggers;

private:
    void Close();
    void SetTriggersEnabled(bool value);
    bool BladeIsClear() const;

    bool open = true;
};
