#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <string>

// What the window draws for an object: a unit primitive scaled by the object's world scale
// (and by `size`), in one flat colour. Objects without one are invisible.
class MeshShape : public Component {
public:
    enum class Kind { Box, Sphere, Cylinder, Capsule, Plane };

    MeshShape() = default;
    MeshShape(Kind k, Color c, Vector3 s = Vector3::one(), Vector3 offset = Vector3::zero())
        : kind(k), color(c), size(s), center(offset) {}

    Kind kind = Kind::Box;
    Color color = Color::white();
    Vector3 size = Vector3::one();   // local size of the primitive before the object's scale
    Vector3 center = Vector3::zero();
    // A model the window draws in the primitive's place ("apple", "crate", ...), fitted to the
    // same box: the parts scale, turn and move with it. Only a drawing: colliders, the game and the
    // bots read `kind`, `size` and `color` as before. Empty, or a name the window does not know,
    // draws the bare primitive.
    std::string model;
};
