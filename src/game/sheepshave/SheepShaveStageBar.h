#pragma once

#include "game/progress/ScenePointsProgressBar.h"

// The row of points in the HUD, one per sheep of the level.
class SheepShaveStageBar : public ScenePointsProgressBar<SheepShaveStageBar> {};
