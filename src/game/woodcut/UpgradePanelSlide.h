#pragma once

#include "core/events/IEventSubscriber.h"
#include "game/levelflow/MoveableRect.h"
#include "engine/scene/Component.h"

// Keeps the upgrade panel on screen when a player can use it: from the scene's start through
// the tree phase, and again once the level is over, beside the win or lose panel, until the
// next level.
// It steps aside for the disk phase, where the trunk needs the screen and an upgrade would only
// change the bar the axe is following.
class UpgradePanelSlide : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;

    // Set in the scene: the panel, its place out of view (startPos) and on screen (endPos).
    MoveableRect panel;

private:
    void StepAside();
    void ComeBack();
};
