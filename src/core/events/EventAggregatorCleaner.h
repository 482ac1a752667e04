#pragma once

#include "engine/scene/Component.h"

// One per scene: empties the bus as the scene's objects are activated, so that listeners of
// the previous scene are gone before anything of this scene subscribes.
class EventAggregatorCleaner : public Component {
public:
    // Before the registry (-1000) and every game component.
    int ExecutionOrder() const override { return -2000; }
    void OnEnable() override;
};
