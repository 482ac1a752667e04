/*
 * Builds the sheep's head, ear and leg and the clipper from simple meshes and hands them to the
 * model registry. Each builder names its model, then adds parts by position and size; Fixed parts
 * are given a colour here, Own parts are not. The sheep prefab refers to the head, ear and leg by
 * these names, so a rename has to be made in both places.
 */
#include "game/sheepshave/SheepShaveModels.h"

#include "engine/model/ModelBuilder.h"
#include "engine/model/ModelRegistry.h"
#include "game/content/ModelPalette.h"

namespace {
using namespace ModelPalette;

// ---- sheep and clipper ----

// The sheep looks along +x.
Model SheepHead() {
    ModelBuilder b("sheep_head");
    b.Own(PartMesh::Sphere, Vector3::zero(), {1.0f, 1.0f, 0.9f});
    b.Own(PartMesh::Sphere, {0.34f, -0.24f, 0.0f}, {0.5f, 0.42f, 0.55f}, 1.45f);
    b.Fixed(PartMesh::Sphere, {0.02f, 0.46f, 0.0f}, {0.8f, 0.4f, 0.8f}, Wool);
    // The face looks along +x, so the black of an eye sits further along x than its white, 0.43
    // against 0.32; centred level with it, the smaller sphere would be hidden inside.
    for (const float side : {-1.0f, 1.0f}) {
        b.Fixed(PartMesh::Sphere, {0.32f, 0.12f, side * 0.24f}, {0.26f, 0.26f, 0.26f}, White);
        b.Fixed(PartMesh::Sphere, {0.43f, 0.12f, side * 0.25f}, {0.1f, 0.13f, 0.11f}, Black);
        b.Fixed(PartMesh::Sphere, {0.58f, -0.22f, side * 0.1f}, {0.06f, 0.06f, 0.08f}, Black);
    }
    return b.Done();
}

// The prefab uses this one model on both sides of the head without mirroring it, so its parts stay
// centred on z = 0.
Model SheepEar() {
    return ModelBuilder("sheep_ear")
        .Own(PartMesh::Sphere, Vector3::zero(), {1.2f, 1.0f, 1.3f})
        .Fixed(PartMesh::Sphere, {0.35f, 0.2f, 0.0f}, {0.6f, 0.6f, 0.8f}, {0.9f, 0.62f, 0.6f, 1.0f})
        .Done();
}

// The shaft runs from -0.4 to 0.5 and the wider foot from -0.5 to -0.34: they overlap, so no gap
// shows, and together fill a height of 1.
Model SheepLeg() {
    return ModelBuilder("sheep_leg")
        .Own(PartMesh::Cylinder, {0.0f, 0.05f, 0.0f}, {1.0f, 0.9f, 1.0f})
        .Own(PartMesh::Cylinder, {0.0f, -0.42f, 0.0f}, {1.15f, 0.16f, 1.15f}, 0.45f)
        .Done();
}

// Its comb points along +z, at the sheep; the body is a rounded grip with a switch.
Model Clipper() {
    ModelBuilder b("clipper");
    // The quarter turn about x lays the capsule's long axis along z.
    b.Own(PartMesh::Capsule, {0.0f, 0.0f, 0.1f}, {0.9f, 0.85f, 0.95f}, 1.0f, {90.0f, 0.0f, 0.0f});
    b.Fixed(PartMesh::Box, {0.0f, 0.15f, 0.22f}, {0.8f, 0.8f, 0.3f}, Orange);
    b.Fixed(PartMesh::Box, {0.0f, 0.52f, 0.05f}, {0.3f, 0.12f, 0.15f}, Black);
    b.Fixed(PartMesh::Box, {0.0f, -0.05f, -0.44f}, {1.15f, 0.7f, 0.14f}, DarkSteel);
    // Six teeth from x = -0.45 to 0.45, each 0.09 wide at a spacing of 0.18, which leaves gaps as
    // wide as the teeth.
    for (int i = 0; i < 6; ++i) {
        const float x = -0.45f + 0.18f * static_cast<float>(i);
        b.Fixed(PartMesh::Box, {x, -0.1f, -0.55f}, {0.09f, 0.5f, 0.14f}, Steel);
    }
    b.Fixed(PartMesh::Capsule, {0.0f, 0.0f, 0.8f}, {0.14f, 0.6f, 0.22f}, Black, {90.0f, 0.0f, 0.0f});
    return b.Done();
}
}  // namespace

void RegisterSheepShaveModels() {
    // A new model needs its builder in this list, or its name is not registered.
    for (Model (*make)() : {SheepHead, SheepEar, SheepLeg, Clipper}) {
        RegisterModel(make());
    }
}
