#pragma once

#include "core/events/IEventSubscriber.h"
#include "game/levelflow/MoveableRect.h"
#include "engine/scene/Component.h"

// Slides the stage bar and the wool bar onto the screen when play starts and off again when the
// level is won. Only their vertical place moves.
class ShaveUIAnimationManager : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;

    // Set in the scene: the panels of the two bars.
    MoveableRect stageBar;
    MoveableRect progressBar;

private:
    void ShowBars();
    void HideBars();
};
