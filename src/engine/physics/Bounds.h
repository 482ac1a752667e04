/*
 * Stores a box as centre and half size and works out corners and full size on demand.
 */
#pragma once

#include "engine/math/Vector3.h"

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // Faces count as inside: with center 0 and extents 1, x = 1 is contained.
    bool Contains(const Vector3& p) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
};
