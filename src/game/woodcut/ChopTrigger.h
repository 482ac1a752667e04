#pragma once

#include "core/events/IEventSubscriber.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

class WoodDisk;

// A cut point of a wood disk, with a trigger collider the axe's blade must enter. Its first two
// children mark the ends of the cut (where the guide line runs).
class ChopTrigger : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    // Tells the guide line about the trigger that is live when the tree falls.
    void CallDotLineForFirstChopTrigger();

    bool IsChopped() const { return isChopped; }
    // The trigger collider on this object, or null.
    Collider* TriggerCollider() const;
    const Ref<WoodDisk>& Parent() const { return parent; }

    // Set in the scene: the pieces on either side of the cut.
    std::vector<Ref<GameObject>> leftParts;
    std::vector<Ref<GameObject>> rightParts;

private:
    void Cut();
    void LookUpParent();

    Ref<WoodDisk> parent;
    bool isChopped = false;
};
