#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

// A UI rectangle with a hidden and a shown place. Users slide the rectangle's anchored vertical
// position to endPos.y to show it and to startPos.y to hide it.
struct MoveableRect {
    Ref<RectTransform> rect;
    Vector3 startPos{};
    Vector3 endPos{};
};
