#pragma once

#include "game/progress/SceneLineProgressBar.h"

// The health of the example trees, counting down from full.
class HealthExampleTreeProgressBar : public SceneLineProgressBar<HealthExampleTreeProgressBar> {};
