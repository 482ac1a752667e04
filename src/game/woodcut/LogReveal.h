#pragma once

#include "core/events/IEventSubscriber.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

// The trunk's disks are in the scene from the start (their first cut is live, and the disk phase
// needs them in place), but a player should not see a log lying in front of a tree still
// standing. Their pictures stay hidden until the tree is well on its way down; then they drop
// into place, landing as the fallen tree is taken away and the camera arrives over them.
class LogReveal : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    void Start() override;

    bool IsShown() const { return shown; }

    // Set in the scene: what to show (pictures only: the colliders stay where they are), how
    // long after the fall begins, and from how high above their places they drop, over how long.
    std::vector<Ref<GameObject>> pictures;
    // Shown where they are once the pictures have landed (the crosshair's marker, which its own
    // component keeps on the wood).
    std::vector<Ref<GameObject>> afterDrop;
    float delay = 0.0f;
    float dropHeight = 1.0f;
    float dropSeconds = 0.4f;

private:
    void TreeIsChopped();
    Routine ShowLater();
    void Show();
    Routine ShowAfterDrop();

    bool shown = false;
};
