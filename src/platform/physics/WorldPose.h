#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>

class Transform;

// An object's world placement, read in one walk up its parents. `chain` identifies the parents
// walked through, so a change of parent anywhere above shows.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    std::uint64_t chain = 0;

    bool SamePlacement(const WorldPose& o) const { return position == o.position && rotation == o.rotation; }
};

WorldPose ReadPose(const Transform& transform);
