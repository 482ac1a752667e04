#pragma once

#include "game/levelflow/StageManager.h"

// The row of stage circles of the vegetable game. Nothing scores on it: the level is won by the
// grow bar, so it only shows its five circles with the first one current. Not a registered service.
class GrowStageManager : public StageManager {};
