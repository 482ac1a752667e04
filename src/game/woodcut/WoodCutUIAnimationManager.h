#pragma once

#include "core/events/IEventSubscriber.h"
#include "game/levelflow/MoveableRect.h"
#include "engine/scene/Component.h"

// Slides the tree-phase panels to their end places when the tree falls.
class WoodCutUIAnimationManager : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;

    // Set in the scene.
    MoveableRect forceIndicator;
    MoveableRect treeHealthIndicator;
    MoveableRect progressBar;

private:
    void MoveIndicators();
};
