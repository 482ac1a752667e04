/*
 * Finds the scene's main camera and converts between screen pixels and world space. Both
 * screen-to-world methods start from one camera-space direction with a depth of 1, then rotate it
 * by the camera's transform; WorldToScreenPoint runs the same steps backwards. Field of view,
 * aspect and screen size are read on each call, so a resize takes effect at once.
 */
#include "engine/camera/Camera.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneHost.h"

#include <cmath>

namespace {
bool IsMain(const Camera& c) {
    return c.gameObject().CompareTag("MainCamera") && c.enabled() && c.gameObject().activeInHierarchy();
}
}  // namespace

Camera* Camera::main() {
    if (!SceneHost::HasCurrent() || !SceneHost::Current().HasScene()) {
        return nullptr;
    }
    // Games ask every frame; walking the whole scene each time costs more than their own work.
    // The last answer stands while it is still the loaded scene's active main camera.
    static Ref<Camera> cached;
    static long long cachedLoad = -1;
    const SceneHost& engine = SceneHost::Current();
    // The load count ties the cached camera to the scene it was found in, and IsMain is asked
    // again because the tag or active state may have changed since.
    if (Camera* c = cached.Get(); c != nullptr && cachedLoad == engine.SceneLoadCount() && IsMain(*c)) {
        return c;
    }
    for (Camera* c : engine.scene().FindObjectsOfType<Camera>()) {
        if (IsMain(*c)) {
            cached = c;
            cachedLoad = engine.SceneLoadCount();
            return c;
        }
    }
    // With no main camera nothing is cached, so the next call walks the scene again.
    cached.Reset();
    return nullptr;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

namespace {
// Direction in camera space (x right, y up, z forward) through a screen point.
Vector3 CameraSpaceDirection(const Camera& cam, const Vector3& screen) {
    // Maps 0..width to -1..1: x = 600 on an 800 pixel wide screen gives 0.5.
    const float ndcX = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
    // Half the view's height at depth 1: about 0.577 for 60 degrees.
    const float tanHalf = std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {ndcX * tanHalf * cam.aspect(), ndcY * tanHalf, 1.0f};
}
}  // namespace

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 local = CameraSpaceDirection(*this, screen);
    const Vector3 dir = transform().rotation() * local;
    return {transform().position(), dir.Normalized()};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    // The direction has z = 1, so scaling by screen.z puts the point at that depth along the
    // forward axis, not at that distance along the ray.
    const Vector3 local = CameraSpaceDirection(*this, screen) * screen.z;
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 local = transform().rotation().Inverse() * (world - transform().position());
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // A point in the camera's own plane has no projection and would divide by zero below; it comes
    // back as all zeros.
    if (std::fabs(local.z) < 1e-6f) {
        return {0.0f, 0.0f, 0.0f};
    }
    // Behind the camera local.z is negative, which mirrors x and y, so callers need the sign of
    // the returned z to tell such points apart.
    const float ndcX = local.x / (local.z * tanHalf * aspect());
    const float ndcY = local.y / (local.z * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(Screen::height()), local.z};
}
