#include "engine/ui/ShowEase.h"

#include "engine/loop/Time.h"

void ShowEase::OnEnable() { shownAtRealTime = Time::realtimeAsDouble(); }
