#pragma once

#include "core/events/Events.h"
#include "engine/scene/Component.h"

// The developer keys alone (see DebugKeys.h).
class EventTriggers : public Component {
public:
    void Update() override;

    int stimulationTypeCounter = 1;
    ::OnGetStimulationText OnGetStimulationText;
};
