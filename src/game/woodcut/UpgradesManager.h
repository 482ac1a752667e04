#pragma once

#include "engine/scene/Component.h"

// Marks the upgrade panel. It has no behaviour of its own.
class UpgradesManager : public Component {};
