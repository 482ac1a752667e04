/*
 * Holds a rotation as four floats, builds it from an axis or Euler angles, and combines rotations
 * or applies them to vectors by multiplication. Inverse and the vector product assume unit length,
 * which the constructor doesn't enforce; Normalized restores it after arithmetic has drifted.
 */
#pragma once

#include "engine/math/Vector3.h"

#include <cmath>

// Unit quaternion for rotations. Euler angles are in degrees, applied z, then x, then y
// (roll, pitch, yaw), the usual convention for a y-up, left-handed game world.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Order matters: a * b turns by b first, then by a.
    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y,
                w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x,
                w * q.w - x * q.x - y * q.y - z * q.z};
    }

    constexpr Vector3 operator*(const Vector3& v) const {
        // v' = q v q^-1, expanded
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    // Exact and by component, so q and -q compare unequal although they rotate alike; Angle gives
    // 0 for such a pair.
    constexpr bool operator==(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

    // The conjugate, which is the inverse only at unit length.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    Quaternion Normalized() const {
        const float m = std::sqrt(x * x + y * y + z * z + w * w);
        // A zero quaternion has no direction to keep and becomes the identity.
        return m > 0.0f ? Quaternion{x / m, y / m, z / m, w / m} : identity();
    }

    // Uses half the angle: 90 degrees about up gives about (0, 0.707, 0, 0.707), which turns
    // forward into right.
    static Quaternion AngleAxis(float degrees, const Vector3& axis) {
        const Vector3 a = axis.Normalized();
        const float half = degrees * 0.5f * 0.017453292519943295f;
        const float s = std::sin(half);
        return {a.x * s, a.y * s, a.z * s, std::cos(half)};
    }

    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        // The rightmost factor acts first, which gives the order z, x, y.
        return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
               AngleAxis(zDeg, Vector3::forward());
    }
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }

    // Degrees, each in [0, 360).
    Vector3 EulerAngles() const;

    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
};
