#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

#include <cstdint>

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

// The chain hash, shared with ReadPose: a seed, and one step per parent walked through.
inline constexpr std::uint64_t ChainSeed = 1469598103934665603ull;
inline std::uint64_t ChainLink(std::uint64_t chain, const Transform* t) {
    return (chain ^ reinterpret_cast<std::uintptr_t>(t)) * 1099511628211ull;
}

// Inline: the sync reads one for every collider and body, most of them without parents.
inline PoseStamp ReadStamp(const Transform& transform, const Transform* within) {
    PoseStamp s;
    s.chain = ChainSeed;
    s.stamp = transform.version();
    bool inside = &transform != within;
    s.inner = inside ? transform.version() : 0;
    for (const Transform* t = transform.parent(); t != nullptr; t = t->parent()) {
        inside = inside && t != within;
        if (inside) {
            s.inner += t->version();
        }
        s.chain = ChainLink(s.chain, t);
        s.stamp += t->version();
    }
    return s;
}
