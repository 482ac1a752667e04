#include "game/woodcut/Crosshair.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace {
// The shortest turn that takes `from` onto `to` (both unit length).
Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const float d = Vector3::Dot(from, to);
    if (d >= 0.999999f) {
        return Quaternion::identity();
    }
    if (d <= -0.999999f) {
        // Opposite: half a turn about any axis across `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), from);
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::forward(), from);
        }
        return Quaternion::AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(from, to);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}
}  // namespace

void Crosshair::Update() {
    const Vector3 origin = caster->transform().position();
    RaycastHit found;
    // The engine has no editor to draw the debug ray in; the cast itself is what matters. The
    // ray looks past trigger volumes (the cuts, the fail and insane boxes stand proud of the
    // wood, invisible): the marker belongs on the surface a strike lands on.
    if (!Physics::Raycast(origin, Vector3::down(), found, RayLength, Physics::AllLayers,
                          QueryTriggerInteraction::Ignore)) {
        return;
    }
    hit.point = found.point;
    hit.normal = found.normal;
    hit.distance = found.distance;
    hit.collider = found.collider;
    Transform& marker = crosshair->transform();
    marker.SetPosition(found.point);
    marker.SetRotation(FromToRotation(Vector3::up(), found.normal));
}
