#include "platform/physics/WorldPose.h"

#include "platform/scene/Transform.h"

WorldPose ReadPose(const Transform& transform) {
    WorldPose pose;
    pose.position = transform.localPosition();
    pose.rotation = transform.localRotation();
    pose.scale = transform.localScale();
    std::uint64_t chain = 1469598103934665603ull;
    for (const Transform* t = transform.parent(); t != nullptr; t = t->parent()) {
        const Quaternion r = t->localRotation();
        const Vector3 s = t->localScale();
        pose.position = r * Vector3::Scale(s, pose.position) + t->localPosition();
        pose.rotation = r * pose.rotation;
        pose.scale = Vector3::Scale(pose.scale, s);
        chain = (chain ^ reinterpret_cast<std::uintptr_t>(t)) * 1099511628211ull;
    }
    pose.chain = chain;
    return pose;
}
