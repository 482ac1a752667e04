/*
 * Holds one process-wide flag behind a getter and a setter.
 */
#include "game/levelflow/DevMode.h"

namespace {
bool devModeEnabled = true;
}

namespace DevMode {
bool Enabled() { return devModeEnabled; }
void Set(bool enabled) { devModeEnabled = enabled; }
}  // namespace DevMode
