#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Matrix4.h"

class Camera;

// The matrices the world is drawn with, made from a camera's transform and lens so that a point
// drawn at a pixel is the point Camera::ScreenPointToRay finds under it. The game's world is
// left-handed (x right, y up, z forward, the camera looking along +z); the projection keeps that,
// with clip w = distance in front of the camera.
struct CameraView {
    Matrix4 view;            // world to camera space (x right, y up, z forward)
    Matrix4 projection;      // camera space to clip space
    Matrix4 viewProjection;
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    float tanHalfFov = 0.577f;  // tangent of half the vertical field of view

    static CameraView Make(const Vector3& position, const Quaternion& rotation, float verticalFovDegrees,
                           float nearPlane, float farPlane, float aspect);
    // With the logical screen's 9:16 aspect, which the letterbox keeps on any window.
    static CameraView FromCamera(const Camera& camera);

    // A world point in logical screen pixels (origin bottom-left); z is the distance in front.
    Vector3 WorldToLogical(const Vector3& world) const;
};
