#pragma once

#include "engine/math/Vector3.h"
#include "engine/model/Model.h"

#include <string>

// Every model is drawn in its MeshShape's unit box; sizes given to the builder are shares of that
// box. Where a box is far from a cube (a crate of 1.6 x 0.8 x 1.6, a soil bed of 2.6 x 0.2 x 1.4),
// a part that must keep its own proportions (an emblem, a small fruit) is given in world units and
// divided by the box it sits in (`Fit`).
Vector3 Fit(const Vector3& world, const Vector3& box);

// A grey of brightness `f`: the shade an own-colour part multiplies the shape's colour by.
Color Shade(float f);

// Writes a model part by part, each a primitive placed, sized and turned (Euler degrees) in the box.
class ModelBuilder {
public:
    explicit ModelBuilder(std::string name);

    // A part in the shape's colour, darkened or lightened by `shade`.
    ModelBuilder& Own(PartMesh mesh, const Vector3& at, const Vector3& size, float shade = 1.0f,
                      const Vector3& euler = Vector3::zero());
    // A part in a colour of its own, whatever the shape's.
    ModelBuilder& Fixed(PartMesh mesh, const Vector3& at, const Vector3& size, const Color& color,
                        const Vector3& euler = Vector3::zero());
    // Another model, shrunk into the box at `at`; its own-colour parts take `color`.
    ModelBuilder& Emblem(const Model& other, const Vector3& at, const Vector3& scale, const Color& color);
    Model Done();

private:
    Model model;
};
