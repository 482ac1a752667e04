#pragma once

#include <cstdint>
#include <vector>

// A triangle mesh with one normal per vertex, for the unit primitives a MeshShape names.
struct MeshData {
    struct Vertex {
        float position[3];
        float normal[3];
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

// Every primitive fills the unit box [-0.5, 0.5]^3 centred on its object, so a MeshShape's `size`
// is the size the player sees:
//   box     the whole box;
//   sphere  diameter 1;
//   cylinder diameter 1, height 1 along y;
//   plane   1 x 1 in x and z, facing +y, at y = 0.
MeshData MakeBox();
MeshData MakeSphere(int slices = 20, int stacks = 12);
MeshData MakeCylinder(int slices = 20);
MeshData MakePlane();
// A capsule along y with round ends: diameter 1 and total height `heightOverDiameter` (at least 1,
// a sphere). Capsules are drawn from a mesh of their own proportions, scaled back to the unit box,
// so that stretching one lengthens its middle instead of flattening its ends.
// A cone with its apex at the top of the unit box and a base of diameter 1 at the bottom.
MeshData MakeCone(int slices = 16);
MeshData MakeCapsule(float heightOverDiameter, int slices = 20, int capStacks = 6);
