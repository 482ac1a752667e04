#pragma once

#include "core/events/IEventSubscriber.h"
#include "game/levelflow/StageManager.h"

// The row of stage circles of a wood-cut level: 2 to 4 disks, drawn once per level; each finished
// disk fills one circle and the last one wins the level.
class WoodCutStageManager : public StageManager, public EventAggregation::IEventSubscriber {
public:
    void OnEnable() override;
    void SubscribeToNecessaryEvents() override;
};
