#pragma once

#include "engine/physics/Collider.h"

// A box of `size` around `center`, in the object's space.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

    LocalShape localShape() const override {
        LocalShape s;
        s.kind = ShapeKind::Box;
        s.center = center;
        s.size = size;
        return s;
    }
    bool ShapeIs(const LocalShape& s) const override {
        return s.kind == ShapeKind::Box && SameBits(s.center, center) && SameBits(s.size, size);
    }
};
