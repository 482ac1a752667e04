/*
 * Turns a collider's local shape into a scaled shape placed in the world, then answers questions
 * about that shape: its bounding box, its closest point to a given point, whether a ball overlaps
 * it and where a ray enters it. MakeWorldShape does all the scaling and clamping, so the other
 * functions work from its result and never see the object's scale. IntersectRay hands the ray to
 * one routine per kind of shape and applies the distance limit to what comes back. No state is
 * kept between calls.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float MinSize = 0.0001f;

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Component(const Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
Vector3 UnitAxis(int axis) {
    return axis == 0 ? Vector3::right() : (axis == 1 ? Vector3::up() : Vector3::forward());
}

// Closest point to p on the capsule's inner segment.
Vector3 SegmentPoint(const WorldShape& s, const Vector3& p) {
    const Vector3 dir = s.AxisDirection();
    // The direction is unit length, so the dot product is a distance along the axis. With a half
    // segment of 0.5, a point 2 units along is clamped to 0.5, which is a cap's centre.
    const float along = std::clamp(Vector3::Dot(p - s.center, dir), -s.halfSegment, s.halfSegment);
    return s.center + dir * along;
}

// Entry distance of a ray into a ball the ray starts outside of.
std::optional<float> EnterSphere(const Vector3& centre, float radius, const Vector3& origin, const Vector3& dir) {
    // Solves t² + 2bt + c = 0, which holds only for a unit direction. From 5 units in front of a
    // ball of radius 1, b is -5 and c is 24, so disc is 1 and t is 4.
    const Vector3 oc = origin - centre;
    const float b = Vector3::Dot(oc, dir);
    const float c = Vector3::Dot(oc, oc) - radius * radius;
    const float disc = b * b - c;
    if (disc < 0.0f) {
        return std::nullopt;
    }
    const float t = -b - std::sqrt(disc);
    // The smaller root is negative when the ball lies behind an origin outside it.
    if (t < 0.0f) {
        return std::nullopt;
    }
    return t;
}

std::optional<RayShapeHit> RaySphere(const WorldShape& s, const Vector3& o, const Vector3& d) {
    // An origin exactly on the surface counts as inside, so it gives no hit.
    if ((o - s.center).SqrMagnitude() <= s.radius * s.radius) {
        return std::nullopt;
    }
    const auto t = EnterSphere(s.center, s.radius, o, d);
    if (!t) {
        return std::nullopt;
    }
    return RayShapeHit{*t, (o + d * *t - s.center).Normalized()};
}

std::optional<RayShapeHit> RayBox(const WorldShape& s, const Vector3& o, const Vector3& d) {
    // In the box's own frame its faces line up with the axes. Rotation keeps lengths, so a
    // distance found there also holds in the world.
    const Quaternion inv = s.rotation.Inverse();
    const Vector3 lo = inv * (o - s.center);
    const Vector3 ld = inv * d;
    const float h[3] = {s.halfExtents.x, s.halfExtents.y, s.halfExtents.z};
    const float org[3] = {lo.x, lo.y, lo.z};
    const float dir[3] = {ld.x, ld.y, ld.z};
    if (std::fabs(org[0]) <= h[0] && std::fabs(org[1]) <= h[1] && std::fabs(org[2]) <= h[2]) {
        return std::nullopt;
    }
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it either misses outright or is
        // not limited by them. Skipping the axis also avoids a division by zero.
        if (std::fabs(dir[i]) < 1e-12f) {
            if (std::fabs(org[i]) > h[i]) {
                return std::nullopt;
            }
            continue;
        }
        // With a half extent of 1, an origin at -3 and a direction of 1, the faces are crossed at
        // 2 and 4. A negative direction gives them in reverse, hence the swap.
        float t1 = (-h[i] - org[i]) / dir[i];
        float t2 = (h[i] - org[i]) / dir[i];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        // The ray is inside the box only once it has entered on every axis, so the latest entry is
        // the hit and its axis gives the normal. On a tie the earlier axis is kept.
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) {
            return std::nullopt;
        }
    }
    if (enterAxis < 0 || tEnter < 0.0f) {
        return std::nullopt;
    }
    // The face that was entered looks back against the ray.
    Vector3 n = UnitAxis(enterAxis) * (dir[enterAxis] > 0.0f ? -1.0f : 1.0f);
    return RayShapeHit{tEnter, s.rotation * n};
}

std::optional<RayShapeHit> RayCapsule(const WorldShape& s, const Vector3& o, const Vector3& d) {
    if ((SegmentPoint(s, o) - o).SqrMagnitude() <= s.radius * s.radius) {
        return std::nullopt;
    }
    const Vector3 axis = s.AxisDirection();
    const Vector3 a = s.center - axis * s.halfSegment;
    const Vector3 b = s.center + axis * s.halfSegment;
    // The wall and both caps offer candidates and the nearest one wins; infinity left at the end
    // means a miss.
    float best = std::numeric_limits<float>::infinity();
    Vector3 normal;
    auto consider = [&](float t, const Vector3& n) {
        if (t >= 0.0f && t < best) {
            best = t;
            normal = n;
        }
    };
    // The side wall: the ray's distance to the axis reaches the radius.
    if (s.halfSegment > 0.0f) {
        const Vector3 ba = b - a;
        const Vector3 oa = o - a;
        const float baba = Vector3::Dot(ba, ba);
        const float bard = Vector3::Dot(ba, d);
        const float baoa = Vector3::Dot(ba, oa);
        // Close to zero when the ray runs along the axis; it can then enter only through a cap.
        const float qa = baba - bard * bard;
        if (qa > 1e-12f) {
            const float qb = baba * Vector3::Dot(d, oa) - baoa * bard;
            const float qc = baba * Vector3::Dot(oa, oa) - baoa * baoa - s.radius * s.radius * baba;
            const float disc = qb * qb - qa * qc;
            if (disc >= 0.0f) {
                const float t = (-qb - std::sqrt(disc)) / qa;
                // Runs from 0 at a to baba at b. A root outside that range lies on the endless
                // cylinder beyond the segment, where the caps decide.
                const float y = baoa + t * bard;
                if (y > 0.0f && y < baba) {
                    const Vector3 p = o + d * t;
                    consider(t, (p - (a + ba * (y / baba))).Normalized());
                }
            }
        }
    }
    // Whole balls are tested, not halves. A ball's inner half lies within the capsule, so a ray
    // reaching it has already entered at a smaller distance.
    for (const Vector3& cap : {a, b}) {
        if (const auto t = EnterSphere(cap, s.radius, o, d)) {
            consider(*t, (o + d * *t - cap).Normalized());
        }
    }
    if (best == std::numeric_limits<float>::infinity()) {
        return std::nullopt;
    }
    return RayShapeHit{best, normal};
}
}  // namespace

Vector3 WorldShape::AxisDirection() const { return rotation * UnitAxis(axis); }

WorldShape MakeWorldShape(const LocalShape& local, const Vector3& position, const Quaternion& rotation,
                          const Vector3& lossyScale) {
    const Vector3 a = Abs(lossyScale);
    WorldShape w;
    w.kind = local.kind;
    w.rotation = rotation;
    // The centre takes the signed scale, so a mirrored object mirrors its offset, while the sizes
    // below use the absolute one.
    w.center = position + rotation * Vector3::Scale(lossyScale, local.center);
    switch (local.kind) {
        case ShapeKind::Box: {
            const Vector3 half = Vector3::Scale(Abs(local.size), a) * 0.5f;
            w.halfExtents = {std::max(half.x, MinSize), std::max(half.y, MinSize), std::max(half.z, MinSize)};
            break;
        }
        case ShapeKind::Sphere:
            w.radius = std::max(std::fabs(local.radius) * std::max({a.x, a.y, a.z}), MinSize);
            break;
        case ShapeKind::Capsule: {
            w.axis = std::clamp(local.direction, 0, 2);
            const float cross = std::max(Component(a, (w.axis + 1) % 3), Component(a, (w.axis + 2) % 3));
            w.radius = std::max(std::fabs(local.radius) * cross, MinSize);
            const float h = std::fabs(local.height) * Component(a, w.axis);
            // Height includes the caps: 2 with radius 0.5 leaves a half segment of 0.5. A height
            // below twice the radius leaves 0, which makes a ball.
            w.halfSegment = std::max(0.0f, h * 0.5f - w.radius);
            break;
        }
    }
    return w;
}

Bounds BoundsOf(const WorldShape& s) {
    switch (s.kind) {
        case ShapeKind::Box: {
            // Each rotated half axis adds its absolute reach. A box with half extents of 1 turned
            // 45 degrees about z reaches about 0.707 + 0.707 = 1.414 along x.
            const Vector3 ex = Abs(s.rotation * Vector3{s.halfExtents.x, 0.0f, 0.0f});
            const Vector3 ey = Abs(s.rotation * Vector3{0.0f, s.halfExtents.y, 0.0f});
            const Vector3 ez = Abs(s.rotation * Vector3{0.0f, 0.0f, s.halfExtents.z});
            return {s.center, ex + ey + ez};
        }
        case ShapeKind::Sphere:
            return {s.center, {s.radius, s.radius, s.radius}};
        case ShapeKind::Capsule: {
            const Vector3 seg = Abs(s.AxisDirection() * s.halfSegment);
            return {s.center, seg + Vector3{s.radius, s.radius, s.radius}};
        }
    }
    return {s.center, {}};
}

Vector3 ClosestPointOn(const WorldShape& s, const Vector3& p) {
    switch (s.kind) {
        case ShapeKind::Box: {
            const Vector3 local = s.rotation.Inverse() * (p - s.center);
            const Vector3 clamped{std::clamp(local.x, -s.halfExtents.x, s.halfExtents.x),
                                  std::clamp(local.y, -s.halfExtents.y, s.halfExtents.y),
                                  std::clamp(local.z, -s.halfExtents.z, s.halfExtents.z)};
            // Returning p itself avoids rounding from the trip into box space and back.
            if (clamped == local) {
                return p;
            }
            return s.center + s.rotation * clamped;
        }
        case ShapeKind::Sphere:
        case ShapeKind::Capsule: {
            const Vector3 core = s.kind == ShapeKind::Sphere ? s.center : SegmentPoint(s, p);
            const Vector3 d = p - core;
            const float dist = d.Magnitude();
            // Also keeps the division below from meeting a zero distance, as the radius is at
            // least MinSize.
            if (dist <= s.radius) {
                return p;
            }
            return core + d * (s.radius / dist);
        }
    }
    return p;
}

bool OverlapsSphere(const WorldShape& s, const Vector3& centre, float radius) {
    // A centre inside the shape is its own closest point, so it overlaps even at radius 0; merely
    // touching counts too.
    return (ClosestPointOn(s, centre) - centre).SqrMagnitude() <= radius * radius;
}

std::optional<RayShapeHit> IntersectRay(const WorldShape& s, const Vector3& origin, const Vector3& direction,
                                        float maxDistance) {
    std::optional<RayShapeHit> hit;
    switch (s.kind) {
        case ShapeKind::Box:
            hit = RayBox(s, origin, direction);
            break;
        case ShapeKind::Sphere:
            hit = RaySphere(s, origin, direction);
            break;
        case ShapeKind::Capsule:
            hit = RayCapsule(s, origin, direction);
            break;
    }
    // A hit at exactly maxDistance is kept.
    if (hit && hit->distance > maxDistance) {
        return std::nullopt;
    }
    return hit;
}
