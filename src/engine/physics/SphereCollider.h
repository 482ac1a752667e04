#pragma once

#include "engine/physics/Collider.h"

// A sphere around `center`; the object's largest scale axis scales the radius.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    LocalShape localShape() const override {
        LocalShape s;
        s.kind = ShapeKind::Sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }
    bool ShapeIs(const LocalShape& s) const override {
        return s.kind == ShapeKind::Sphere && SameBits(s.center, center) && SameBits(s.radius, radius);
    }
};
