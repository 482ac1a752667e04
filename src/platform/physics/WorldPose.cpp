/*
 * Folds local transforms from an object up to its root into a world pose, with a parent hash and a
 * version sum that show whether a stored pose is out of date. ReadPose and ReadStamp must build
 * these two alike, or unmoved objects would fail to match.
 */
#include "platform/physics/WorldPose.h"

#include "platform/scene/Transform.h"

namespace {
constexpr std::uint64_t ChainSeed = 1469598103934665603ull;
constexpr std::uint64_t ChainPrime = 1099511628211ull;

// The multiplication makes the order of the parents count, not just which ones they are.
std::uint64_t Link(std::uint64_t chain, const Transform* t) {
    return (chain ^ reinterpret_cast<std::uintptr_t>(t)) * ChainPrime;
}
}  // namespace

WorldPose ReadPose(const Transform& transform) {
    WorldPose pose;
    pose.position = transform.localPosition();
    pose.rotation = transform.localRotation();
    pose.scale = transform.localScale();
    std::uint64_t chain = ChainSeed;
    std::uint64_t stamp = transform.version();
    for (const Transform* t = transform.parent(); t != nullptr; t = t->parent()) {
        const Quaternion r = t->localRotation();
        const Vector3 s = t->localScale();
        // Scale, rotate, then move: x = 1 under an unrotated parent of scale 2 at x = 10 lands at
        // 12.
        pose.position = r * Vector3::Scale(s, pose.position) + t->localPosition();
        pose.rotation = r * pose.rotation;
        pose.scale = Vector3::Scale(pose.scale, s);
        chain = Link(chain, t);
        stamp += t->version();
    }
    pose.chain = chain;
    pose.stamp = stamp;
    return pose;
}

PoseStamp ReadStamp(const Transform& transform, const Transform* within) {
    PoseStamp s;
    s.chain = ChainSeed;
    s.stamp = transform.version();
    // If within is null or not on the chain, inner equals the whole stamp.
    bool inside = &transform != within;
    s.inner = inside ? transform.version() : 0;
    for (const Transform* t = transform.parent(); t != nullptr; t = t->parent()) {
        inside = inside && t != within;
        if (inside) {
            s.inner += t->version();
        }
        s.chain = Link(s.chain, t);
        s.stamp += t->version();
    }
    return s;
}
