#pragma once

#include "core/events/IEventSubscriber.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

#include <vector>

class RectTransform;

// How the disk phase comes on screen once the tree falls. The tree-phase panels slide to their
// disk-phase places while the camera swings round (WoodCutUIAnimationManager); seen sliding they
// would cross the 3D scene, so they shrink away first, and what the disk phase shows again (its
// stage circles) grows back in place once the camera has arrived. Then a caption says what to
// do now, until the first cut or a few seconds.
class DiskPhaseArrival : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;

    bool CaptionShown() const { return caption && caption->activeSelf(); }

    // Set in the scene.
    std::vector<Ref<RectTransform>> hiddenWhileMoving;
    std::vector<Ref<RectTransform>> shownAfterMove;
    Ref<GameObject> caption;  // built inactive
    float moveSeconds = 1.0f;
    float captionSeconds = 3.5f;

private:
    void TreeIsChopped();
    void HideCaption();
    Routine Arrive();

    bool cut = false;
};
