/*
 * Passes its own counter and praise to the shared handler each frame.
 */
#include "levelflow/EventTriggers.h"

#include "levelflow/DebugKeys.h"

void EventTriggers::Update() { PublishDebugKeyEvents(stimulationTypeCounter, OnGetStimulationText); }
