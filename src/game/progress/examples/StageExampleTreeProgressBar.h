#pragma once

#include "game/progress/SceneLineProgressBar.h"

// Trees cut so far out of the trees to cut.
class StageExampleTreeProgressBar : public SceneLineProgressBar<StageExampleTreeProgressBar> {};
