#pragma once

#include "engine/animation/AnimatorHash.h"

#include <string_view>

// What an animator's layer is playing, as read by GetCurrentAnimatorStateInfo.
struct AnimatorStateInfo {
    float length = 0.0f;      // seconds
    int shortNameHash = 0;    // AnimatorHash of the state's name; 0 when nothing plays
    // Time in the state over its length: 0 at the start, 1 at the end; a looping state keeps
    // counting (2.5 = half-way through its third pass).
    float normalizedTime = 0.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return AnimatorHash(stateName) == shortNameHash; }
};
