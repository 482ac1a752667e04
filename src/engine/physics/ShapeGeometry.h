#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

#include <bit>
#include <cstdint>
#include <optional>

// The primitive shapes colliders come in, and the exact tests the queries run on them. The
// simulation builds its Bullet shapes from the same scaled sizes, so a query and a contact agree
// on where a collider is.

enum class ShapeKind { Box, Sphere, Capsule };

// A collider's shape in its object's space, as set on the component.
struct LocalShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};  // box
    float radius = 0.5f;             // sphere, capsule
    float height = 2.0f;             // capsule, end to end
    int direction = 1;               // capsule axis: 0 x, 1 y, 2 z

    bool operator==(const LocalShape&) const = default;
};

// Bit for bit: a shape set again to the same values is unchanged, and one holding a NaN does not
// count as changed every time it is looked at.
inline bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
inline bool SameBits(const Vector3& a, const Vector3& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// The same shape placed and scaled in the world.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;       // box
    float radius = 0.0f;       // sphere, capsule
    float halfSegment = 0.0f;  // capsule: from the centre to either cap's centre
    int axis = 1;              // capsule

    // Capsule: the unit direction of its axis in the world.
    Vector3 AxisDirection() const;
};

// Scaling follows the object's world scale: a box by each axis, a sphere's radius by the largest
// axis, a capsule's radius by the larger of its two cross axes and its height by its own axis.
// Negative scales count by their size; no size falls below 0.0001.
WorldShape MakeWorldShape(const LocalShape& local, const Vector3& position, const Quaternion& rotation,
                          const Vector3& lossyScale);

Bounds BoundsOf(const WorldShape& shape);
// The point itself when it is inside.
Vector3 ClosestPointOn(const WorldShape& shape, const Vector3& point);
bool OverlapsSphere(const WorldShape& shape, const Vector3& centre, float radius);

struct RayShapeHit {
    float distance = 0.0f;
    Vector3 normal;
};
// `direction` is unit length. A ray that starts inside the shape does not hit it.
std::optional<RayShapeHit> IntersectRay(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                                        float maxDistance);
