/*
 * Empties both listener tables whenever this component is enabled.
 */
#include "core/events/EventAggregatorCleaner.h"

#include "core/events/EventAggregator.h"

void EventAggregatorCleaner::OnEnable() { EventAggregation::EventAggregator::Reset(); }
