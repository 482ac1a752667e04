/*
 * Stamps the real time each time the component is enabled.
 */
#include "platform/ui/ShowEase.h"

#include "platform/loop/Time.h"

void ShowEase::OnEnable() { shownAtRealTime = Time::realtimeAsDouble(); }
