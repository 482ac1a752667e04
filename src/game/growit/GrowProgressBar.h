#pragma once

#include "game/progress/SceneLineProgressBar.h"

// The garden's fill bar: vegetables swallowed out of the ridges' count. Its type alone gives the
// game its own progress channels.
class GrowProgressBar : public SceneLineProgressBar<GrowProgressBar> {};
