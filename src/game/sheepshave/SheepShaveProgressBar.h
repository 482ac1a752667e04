#pragma once

#include "game/progress/SceneLineProgressBar.h"

// The fill bar of the wool left on the sheep being shorn; the sheep drives it.
class SheepShaveProgressBar : public SceneLineProgressBar<SheepShaveProgressBar> {};
