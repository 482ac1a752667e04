#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"

#include <string>
#include <vector>

// The meshes a model's parts are drawn with: the MeshShape primitives and a cone (apex up, base
// of diameter 1 at the bottom of the unit box).
enum class PartMesh { Box, Sphere, Cylinder, Capsule, Plane, Cone };

// One piece of a model, placed in its MeshShape's unit box ([-0.5, 0.5]^3 before `size`,
// `center` and the object's transform), so that the whole model fits, moves and scales as the
// primitive it stands for.
struct ModelPart {
    PartMesh mesh = PartMesh::Box;
    Matrix4 local;
    Color color = Color::white();
    // True: the MeshShape's own colour (rgb times `color`), so a scene's colours stay the ones it
    // chose; false: `color` as it is (an eye, a stem, a leaf).
    bool shapeColour = true;
};

// A drawing of an object made of primitives, written by code: no model files. The window draws
// it in place of a MeshShape whose `model` names it (ModelRegistry.h).
struct Model {
    std::string name;
    std::vector<ModelPart> parts;
};
