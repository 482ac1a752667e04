#pragma once

#include "engine/scene/Component.h"

// The vegetable game's tuning slot in the scene; it holds nothing yet.
class GrowItParameters : public Component {};
