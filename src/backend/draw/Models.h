#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "backend/draw/Matrix4.h"

#include <string>
#include <string_view>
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

// A drawing of an object made of primitives, written by code: no model files.
struct Model {
    std::string name;
    std::vector<ModelPart> parts;
};

// The model of that name, or null.
const Model* FindModel(std::string_view name);
const std::vector<Model>& AllModels();

// What a model looks like without its colours: each part's mesh and placement, rounded so that
// two drawings that only differ in colour have the same outline. Two kinds of fruit, vegetable or
// catcher a player must tell apart must have different outlines.
std::string OutlineOf(const Model& model);
