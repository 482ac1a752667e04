#pragma once

#include "game/levelflow/StageManager.h"

// The sheep game's stage-circle manager. Nothing in the game scores on it: the sheep of a level
// are counted by SheepShaveStageBar instead.
class SheepShaveStageManager : public StageManager {};
