/*
 * Stamps the real time at each enable, for shownAt to return.
 */
#include "engine/ui/ShowEase.h"

#include "engine/time/Time.h"

void ShowEase::OnEnable() { shownAtRealTime = Time::realtimeAsDouble(); }
