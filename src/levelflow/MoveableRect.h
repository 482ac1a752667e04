#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

// A UI rectangle with a hidden and a shown place. Users slide the rectangle's anchored vertical
// position to endPos.y to show it and to startPos.y to hide it.
struct MoveableRect {
    Ref<RectTransform> rect;
    Vector3 startPos{};
    Vector3 endPos{};
};
