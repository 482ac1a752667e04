/*
 * Polls the shared debug keys with its own counter and event object.
 */
#include "game/levelflow/EventTriggers.h"

#include "game/levelflow/DebugKeys.h"

void EventTriggers::Update() { PublishDebugKeyEvents(stimulationTypeCounter, OnGetStimulationText); }
