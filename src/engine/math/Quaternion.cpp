/*
 * Turns quaternions back into Euler angles, measures the angle between two and blends them. Angle
 * and Slerp both allow for q and -q being the same rotation.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace {
constexpr float kRadToDeg = 57.29577951308232f;

// fmod keeps the sign, so -90 stays negative and becomes 270 here.
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) {
        r += 360.0f;
    }
    return r;
}
}  // namespace

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation order z, x, y.
    const float sinX = 2.0f * (w * x - y * z);
    float ex = 0.0f;
    float ey = 0.0f;
    float ez = 0.0f;
    // Pitch near 90 or -90 makes yaw and roll turn about the same axis, so yaw takes both:
    // Euler(90, 30, 10) reads back as about (90, 20, 0).
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * kRadToDeg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Rounding can push the dot product past 1, where acos gives NaN.
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion b = bIn;
    float cosom = Dot(a, b);
    // Negating b keeps its rotation and takes the shorter way round.
    if (cosom < 0.0f) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0 = 1.0f - t;
    float s1 = t;
    // For nearly equal rotations sinom nears zero, so the plain linear weights stay and Normalized
    // restores the length.
    if (cosom < 0.9995f) {
        const float omega = std::acos(cosom);
        const float sinom = std::sin(omega);
        s0 = std::sin((1.0f - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    }
    return Quaternion{s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w}.Normalized();
}

