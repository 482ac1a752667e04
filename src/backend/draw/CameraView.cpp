/*
 * Turns a camera's pose and lens into view and projection matrices, and uses their product to
 * carry world points to logical pixels. Make works from plain values; FromCamera feeds it a
 * Camera's transform and the current Screen size.
 */
#include "backend/draw/CameraView.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

#include <cmath>

CameraView CameraView::Make(const Vector3& position, const Quaternion& rotation, float verticalFovDegrees,
                            float nearPlane, float farPlane, float aspect) {
    CameraView v;
    v.position = position;
    v.right = rotation * Vector3::right();
    v.up = rotation * Vector3::up();
    v.forward = rotation * Vector3::forward();

    // The inverse of a rotation and a translation: the axes become the rows.
    Matrix4 view;
    const Vector3 axes[3] = {v.right, v.up, v.forward};
    for (int row = 0; row < 3; ++row) {
        view.At(row, 0) = axes[row].x;
        view.At(row, 1) = axes[row].y;
        view.At(row, 2) = axes[row].z;
        // Moves the camera to the origin: from (0, 0, -5) looking along +z, the third row gets 5,
        // so the world's origin lies 5 in front.
        view.At(row, 3) = -Vector3::Dot(axes[row], position);
    }
    v.view = view;

    v.tanHalfFov = std::tan(verticalFovDegrees * 0.5f * Mathf::Deg2Rad);
    const float f = 1.0f / v.tanHalfFov;
    // Keeps 0 < n < far, so far - n below is not zero.
    const float n = nearPlane > 0.0f ? nearPlane : 0.01f;
    const float far = farPlane > n ? farPlane : n + 1.0f;
    Matrix4 p;
    p.m.fill(0.0f);
    p.At(0, 0) = f / aspect;
    p.At(1, 1) = f;
    // After the division by w, which is the camera-space z, depth n lands on -1 and depth far on
    // 1.
    p.At(2, 2) = (far + n) / (far - n);
    p.At(2, 3) = -2.0f * far * n / (far - n);
    p.At(3, 2) = 1.0f;
    v.projection = p;
    v.viewProjection = p * view;
    return v;
}

CameraView CameraView::FromCamera(const Camera& camera) {
    const Transform& t = camera.transform();
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    return Make(t.position(), t.rotation(), camera.fieldOfView, camera.nearClipPlane, camera.farClipPlane, aspect);
}

Vector3 CameraView::WorldToLogical(const Vector3& world) const {
    const auto clip = viewProjection.Multiply({world.x, world.y, world.z, 1.0f});
    // Avoids dividing by zero for a point level with the camera; behind it the returned z is
    // negative.
    const float w = clip[3] != 0.0f ? clip[3] : 1e-6f;
    return {(clip[0] / w + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
            (clip[1] / w + 1.0f) * 0.5f * static_cast<float>(Screen::height()), clip[3]};
}
