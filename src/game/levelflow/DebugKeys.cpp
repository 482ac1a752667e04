/*
 * Turns key states into bus events. The praise counter and event object belong to the caller, so
 * the cycle carries on from one call to the next.
 */
#include "game/levelflow/DebugKeys.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/input/Input.h"

using EventAggregation::EventAggregator;

int NextStimulationType(int counter) {
    const int next = counter + 1;
    // A step past Insane wraps to Good, so the later cast to StimulType stays within the cycle.
    return next > static_cast<int>(StimulType::Insane) ? static_cast<int>(StimulType::Good) : next;
}

void PublishDebugKeyEvents(int& stimulationTypeCounter, OnGetStimulationText& praise) {
    if (Input::GetKeyDown(KeyCode::A)) {
        EventAggregator::Publish<OnFinish>();
    }
    if (Input::GetKeyDown(KeyCode::S)) {
        EventAggregator::Publish<OnPlayerDie>();
    }
    // GetKey rather than GetKeyDown: the bar steps on every frame D is held, while the other keys
    // act once per press.
    if (Input::GetKey(KeyCode::D)) {
        EventAggregator::Publish<OnLevelProgressChange>();
    }
    if (Input::GetKeyDown(KeyCode::W)) {
        stimulationTypeCounter = NextStimulationType(stimulationTypeCounter);
        praise.Value = static_cast<StimulType>(stimulationTypeCounter);
        EventAggregator::Publish(praise);
    }
}
