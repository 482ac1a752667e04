/*
 * Waits a set delay after the tree falls, then fires the cutter's rest trigger from a routine.
 */
#include "game/woodcut/CutterRest.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"

using EventAggregation::EventAggregator;

void CutterRest::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnTreeIsChopped>(this, &CutterRest::TreeIsChopped);
}

void CutterRest::OnEnable() { SubscribeToNecessaryEvents(); }

void CutterRest::TreeIsChopped() { StartRoutine(RestLater()); }

Routine CutterRest::RestLater() {
    co_await WaitForSeconds{delay};
    // Checked after the wait, because the animator may have gone meanwhile.
    if (animator) {
        animator->SetTrigger(restTrigger);
    }
}
