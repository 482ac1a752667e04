#pragma once

#include "core/events/IEventSubscriber.h"
#include "engine/routines/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

// The trunk's disks are in the scene from the start (their first cut is live, and the disk phase
// needs them in place), but a player should not see a log lying in front of a tree still
// standing, nor a log popping in beside the tree still falling. Their pictures stay hidden until
// the fallen tree is taken away; in that frame they appear where it lay and roll forward into
// place while the camera settles over them: the tree has become the log.
class MeshShape;

class LogReveal : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    void Start() override;

    bool IsShown() const { return shown; }

    // Set in the scene: what to show (pictures only: the colliders stay where they are), how
    // long after the fall begins, from where (an offset from their places) they come, over how
    // long.
    std::vector<Ref<GameObject>> pictures;
    // Shown where they are once the pictures have landed (the crosshair's marker, which its own
    // component keeps on the wood).
    std::vector<Ref<GameObject>> afterDrop;
    // Pictures of what the game switches on itself at the fall (the axe, the guide's dots): kept
    // from drawing until the log has landed, whatever their objects do.
    std::vector<Ref<MeshShape>> shapesAfterDrop;
    float delay = 0.0f;
    Vector3 comeFrom{0.0f, 1.0f, 0.0f};
    float dropSeconds = 0.4f;

private:
    void TreeIsChopped();
    Routine ShowLater();
    void Show();
    Routine ShowAfterDrop();

    bool shown = false;
};
