#pragma once

#include "game/progress/GOLineProgressBar.h"

// The object bar of the health example; a concrete type so a scene can name it.
class ExampleGOLineProgressBar : public GOLineProgressBar {};
