#pragma once

#include "engine/physics/Collider.h"

// A capsule along one of the object's axes (`direction`: 0 x, 1 y, 2 z); `height` runs from cap
// to cap and is never less than twice the radius in effect.
class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    LocalShape localShape() const override {
        LocalShape s;
        s.kind = ShapeKind::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.direction = direction;
        return s;
    }
    bool ShapeIs(const LocalShape& s) const override {
        return s.kind == ShapeKind::Capsule && SameBits(s.center, center) && SameBits(s.radius, radius) &&
               SameBits(s.height, height) && s.direction == direction;
    }
};
