#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>

class Transform;

// An object's world placement, read in one walk up its parents. `chain` identifies the parents
// walked through, so a change of parent anywhere above shows; `stamp` adds up the transform
// versions along the way, so it grows with any change on the chain and stays while nothing moves.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    std::uint64_t chain = 0;
    std::uint64_t stamp = 0;

    bool SamePlacement(const WorldPose& o) const { return position == o.position && rotation == o.rotation; }
};

WorldPose ReadPose(const Transform& transform);

// The chain and stamp of a placement without the arithmetic, and the stamp of the part of the
// chain below `within` (the object carrying a collider's body): what can move a collider inside
// its body. `within` itself and what lies above it do not count there.
struct PoseStamp {
    std::uint64_t chain = 0;
    std::uint64_t stamp = 0;
    std::uint64_t inner = 0;

    bool Matches(const WorldPose& pose) const { return chain == pose.chain && stamp == pose.stamp; }
};

PoseStamp ReadStamp(const Transform& transform, const Transform* within);
