/*
 * Folds a transform's local placement through its parents, nearest first, into one world pose,
 * hashing the parents and summing versions on the same walk.
 */
#include "engine/physics/WorldPose.h"

#include "engine/scene/Transform.h"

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
        // Scale, then rotate, then translate: under an unturned parent scaled 2 at x = 5, x = 1
        // becomes 7.
        pose.position = r * Vector3::Scale(s, pose.position) + t->localPosition();
        pose.rotation = r * pose.rotation;
        pose.scale = Vector3::Scale(pose.scale, s);
        chain = ChainLink(chain, t);
        stamp += t->version();
    }
    pose.chain = chain;
    pose.stamp = stamp;
    return pose;
}
