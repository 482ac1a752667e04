#pragma once

#include "engine/math/Vector3.h"

// Where a world point is on the screen, as a sound's pan: -1 at the left edge, 1 at the right,
// 0 in the middle or without a camera. The mixer keeps it gentle; this only says where.
float ScreenPan(const Vector3& world);
