#pragma once

#include "backend/draw/CameraView.h"

#include <vector>

class PoseInterpolation;
class Scene;

// The meshes the world's MeshShapes are drawn with. Capsules come in proportion classes (see
// PrimitiveMesh.h): key CapsuleBase + n is a capsule n / CapsuleSteps diameters taller than a sphere.
namespace MeshKey {
inline constexpr int Box = 0;
inline constexpr int Sphere = 1;
inline constexpr int Cylinder = 2;
inline constexpr int Plane = 3;
inline constexpr int CapsuleBase = 4;
inline constexpr int CapsuleSteps = 8;    // classes per diameter of extra height
inline constexpr int CapsuleClasses = 81;  // up to 10 diameters taller than wide
inline constexpr int Cone = CapsuleBase + CapsuleClasses;  // a part of a model (engine/model/Model.h)
// Added to a round mesh's key for its coarser version, used for objects small on screen (wool,
// drops, dots): software OpenGL pays for every vertex of every copy.
inline constexpr int LowDetail = 1000;
inline constexpr float LowDetailBelow = 0.08f;  // share of the screen's height
float CapsuleHeightOverDiameter(int key);  // of a capsule key, coarse or not
}  // namespace MeshKey

// One drawn copy of a mesh: the affine model matrix as three rows, the matrix that turns normals
// (its inverse transpose, as three rows), and the colour. Laid out as the instance buffer wants it.
struct MeshInstance {
    float model[12];
    float normal[9];
    float color[4];
};

// Copies of one mesh. A mirrored copy (negative scale) turns its triangles inside out on screen,
// so mirrored copies are a batch of their own, drawn with the other winding in front.
struct MeshBatch {
    int meshKey = 0;
    bool mirrored = false;
    std::vector<MeshInstance> instances;
    // Copies too small or too thin to shade anything a player would see (an eye, a tuft of wool,
    // the rings of end grain) are kept out of the sun's shadow map: software OpenGL pays for every
    // copy it draws there again.
    bool castsShadow = true;
};

// Whether a copy casts a shadow: its largest extent at least CasterMinSize, its smallest at least
// CasterMinThickness (world units), and its centre no higher than the sun's box reaches
// (SunLight::CasterHeight).
inline constexpr float CasterMinSize = 0.3f;
inline constexpr float CasterMinThickness = 0.04f;

// A see-through copy, drawn after everything solid, farthest first.
struct TransparentInstance {
    int meshKey = 0;
    bool mirrored = false;
    float depth = 0.0f;
    MeshInstance instance;
};

// A world particle: a round, camera-facing dot.
struct BillboardInstance {
    float position[3];
    float size;
    float color[4];
};

struct LineVertex {
    float position[3];
    float color[4];
};

// Everything the world pass draws this frame, read from the scene: active, enabled MeshShapes
// (batched by mesh, one instanced draw each), world-space particles and line renderers (as
// camera-facing ribbons, three vertices per triangle). Cleared and refilled each frame; the
// buffers keep their capacity, so a steady scene allocates nothing.
struct WorldDrawList {
    std::vector<MeshBatch> batches;  // one per mesh key in use, opaque instances
    std::vector<TransparentInstance> transparent;
    // MeshShapes drawn on top (`drawnOnTop`), after everything else, over a cleared depth.
    std::vector<TransparentInstance> onTop;
    std::vector<BillboardInstance> particles;
    std::vector<LineVertex> lines;

    void Clear();
    int InstanceCount() const;
    MeshBatch& BatchFor(int meshKey, bool mirrored = false, bool castsShadow = true);

    // With `poses`, objects are drawn where they are at its draw time (PoseInterpolation.h).
    void Gather(const Scene& scene, const CameraView& camera, const PoseInterpolation* poses = nullptr);
};
