#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A perspective camera looking along its transform's forward axis. The object tagged
// "MainCamera" is the one the game and the pointer see through.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The first active camera tagged "MainCamera" in the loaded scene, or null.
    static Camera* main();

    float aspect() const;
    // Screen pixels (origin bottom-left, y up; z ignored) to a ray from the camera.
    Ray ScreenPointToRay(const Vector3& screen) const;
    // World point to screen pixels; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // Screen pixels and z = distance in front of the camera to a world point.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
};
