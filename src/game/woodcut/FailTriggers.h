#pragma once

#include "engine/scene/GameObject.h"

// The two "FailTrigger" objects that flank the active chop trigger, set in the scene.
struct FailTriggers {
    Ref<GameObject> leftTrigger;
    Ref<GameObject> rightTrigger;
    // Sideways distance of each from the active chop trigger.
    float offsetFromChopTrigger = 0.0f;
};
