/*
 * Fits a box, aligned to the fixed sun direction, around the part of the view where shadows
 * matter. ShadowMatrix collects the camera and its four corner rays, measures them along the
 * light's axes and scales the extents to -1..1. Screen must have a nonzero height.
 */
#include "backend/draw/SunLight.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Below the grass of every scene, so the ground's own pixels are inside the box.
constexpr float GroundY = -0.6f;
// Beyond the view towards the sun: what stands out of the picture may still shade it.
constexpr float BehindReach = 25.0f;
}  // namespace

Vector3 SunLight::ToLight() { return Vector3{-0.35f, 0.85f, -0.45f}.Normalized(); }

Matrix4 SunLight::ShadowMatrix(const CameraView& camera) {
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    std::vector<Vector3> points;
    points.push_back(camera.position);
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sy : {-1.0f, 1.0f}) {
            const Vector3 d = (camera.forward + camera.right * (sx * camera.tanHalfFov * aspect) +
                               camera.up * (sy * camera.tanHalfFov))
                                  .Normalized();
            float t = Reach;
            if (d.y < -1e-4f) {
                // Distance along the ray to the ground: from y = 5 with d.y = -0.5 it is -5.6 /
                // -0.5 = 11.2. Level and rising rays keep Reach.
                t = std::min(t, (GroundY - camera.position.y) / d.y);
            }
            const Vector3 p = camera.position + d * std::max(t, 0.0f);
            points.push_back(p);
            points.push_back(Vector3{p.x, std::max(p.y, GroundY) + CasterHeight, p.z});
        }
    }
    const Vector3 z = ToLight() * -1.0f;  // the way the light travels
    // Would have no length if the sun stood straight overhead, parallel to up.
    const Vector3 x = Vector3::Cross(Vector3::up(), z).Normalized();
    const Vector3 y = Vector3::Cross(z, x);
    Vector3 lo{1e9f, 1e9f, 1e9f};
    Vector3 hi{-1e9f, -1e9f, -1e9f};
    for (const Vector3& p : points) {
        const Vector3 l{Vector3::Dot(p, x), Vector3::Dot(p, y), Vector3::Dot(p, z)};
        lo = {std::min(lo.x, l.x), std::min(lo.y, l.y), std::min(lo.z, l.z)};
        hi = {std::max(hi.x, l.x), std::max(hi.y, l.y), std::max(hi.z, l.z)};
    }
    // z runs with the light, so the low end is the side towards the sun.
    lo.z -= BehindReach;
    const Vector3 centre = (lo + hi) * 0.5f;
    // The floor of 0.5 keeps the divisions below from meeting zero.
    const Vector3 half{std::max((hi.x - lo.x) * 0.5f, 0.5f), std::max((hi.y - lo.y) * 0.5f, 0.5f),
                       std::max((hi.z - lo.z) * 0.5f, 0.5f)};
    Matrix4 m;
    const Vector3 axes[3] = {x, y, z};
    const float halves[3] = {half.x, half.y, half.z};
    const float centres[3] = {centre.x, centre.y, centre.z};
    for (int row = 0; row < 3; ++row) {
        m.At(row, 0) = axes[row].x / halves[row];
        m.At(row, 1) = axes[row].y / halves[row];
        m.At(row, 2) = axes[row].z / halves[row];
        // With lo 10 and hi 30, centre is 20 and half 10, so 30 maps to 3 - 2 = 1.
        m.At(row, 3) = -centres[row] / halves[row];
    }
    return m;
}
