#include "game/woodcut/WoodCutModels.h"

#include "engine/model/ModelBuilder.h"
#include "engine/model/ModelRegistry.h"
#include "game/content/ModelPalette.h"

namespace {
using namespace ModelPalette;

// ---- wood ----

Model LogPiece() {
    // A round of the log along its y: bark around, light end grain with rings on both cut faces.
    ModelBuilder b("log_piece");
    b.Own(PartMesh::Cylinder, Vector3::zero(), {1.0f, 1.0f, 1.0f});
    for (const float end : {-1.0f, 1.0f}) {
        // Two discs a face (a ring and the light wood round it): a log has twenty rounds.
        b.Fixed(PartMesh::Cylinder, {0.0f, end * 0.5f, 0.0f}, {0.84f, 0.02f, 0.84f}, EndGrain);
        b.Fixed(PartMesh::Cylinder, {0.0f, end * 0.505f, 0.0f}, {0.5f, 0.02f, 0.5f}, GrainRing);
    }
    return b.Done();
}

Model Trunk() {
    return ModelBuilder("trunk")
        .Own(PartMesh::Cylinder, Vector3::zero(), {1.0f, 1.0f, 1.0f})
        .Own(PartMesh::Cone, {0.0f, -0.44f, 0.0f}, {1.7f, 0.12f, 1.7f}, 0.9f)
        .Own(PartMesh::Box, {0.45f, 0.1f, -0.1f}, {0.12f, 0.5f, 0.12f}, 0.7f)
        .Own(PartMesh::Box, {-0.42f, -0.15f, 0.2f}, {0.12f, 0.35f, 0.12f}, 0.7f)
        .Own(PartMesh::Sphere, {0.38f, 0.25f, -0.25f}, {0.25f, 0.06f, 0.25f}, 0.6f)
        .Done();
}

Model LayeredCrown() {
    return ModelBuilder("crown_layered")
        .Own(PartMesh::Sphere, {0.0f, -0.2f, 0.0f}, {1.15f, 0.7f, 1.15f}, 0.82f)
        .Own(PartMesh::Sphere, {0.0f, 0.1f, 0.0f}, {0.95f, 0.65f, 0.95f}, 0.95f)
        .Own(PartMesh::Sphere, {0.05f, 0.38f, -0.02f}, {0.62f, 0.5f, 0.62f}, 1.1f)
        .Done();
}

Model LeafClump() {
    return ModelBuilder("leaf_clump")
        .Own(PartMesh::Sphere, {0.0f, -0.08f, 0.0f}, {1.05f, 0.8f, 1.05f}, 0.9f)
        .Own(PartMesh::Sphere, {0.1f, 0.2f, -0.08f}, {0.65f, 0.55f, 0.65f}, 1.12f)
        .Done();
}

Model Bush() {
    return ModelBuilder("bush")
        .Own(PartMesh::Sphere, {0.0f, -0.1f, 0.0f}, {0.8f, 0.8f, 0.8f})
        .Own(PartMesh::Sphere, {-0.25f, -0.15f, 0.1f}, {0.55f, 0.6f, 0.55f}, 0.88f)
        .Own(PartMesh::Sphere, {0.27f, -0.12f, -0.05f}, {0.55f, 0.65f, 0.55f}, 1.1f)
        .Fixed(PartMesh::Sphere, {-0.1f, 0.2f, -0.3f}, {0.1f, 0.1f, 0.1f}, {0.9f, 0.2f, 0.25f, 1.0f})
        .Fixed(PartMesh::Sphere, {0.2f, 0.05f, -0.35f}, {0.1f, 0.1f, 0.1f}, {0.9f, 0.2f, 0.25f, 1.0f})
        .Done();
}

Model Rock() {
    return ModelBuilder("rock")
        .Own(PartMesh::Sphere, {0.0f, -0.1f, 0.0f}, {1.0f, 0.75f, 0.9f})
        .Own(PartMesh::Box, {0.18f, 0.05f, 0.05f}, {0.55f, 0.5f, 0.55f}, 0.88f, {20.0f, 35.0f, 12.0f})
        .Own(PartMesh::Box, {-0.22f, -0.05f, -0.1f}, {0.45f, 0.42f, 0.5f}, 1.08f, {-15.0f, 60.0f, 25.0f})
        .Done();
}

// ---- the cutter (faces +x, the tree) ----

Model CutterHead() {
    ModelBuilder b("cutter_head");
    b.Own(PartMesh::Sphere, Vector3::zero(), {1.0f, 1.0f, 1.0f});
    b.Fixed(PartMesh::Sphere, {-0.04f, 0.24f, 0.0f}, {1.06f, 0.62f, 1.06f}, Hat);
    b.Fixed(PartMesh::Cylinder, {-0.04f, 0.1f, 0.0f}, {1.08f, 0.16f, 1.08f}, {0.62f, 0.12f, 0.1f, 1.0f});
    b.Fixed(PartMesh::Sphere, {-0.08f, 0.6f, 0.0f}, {0.28f, 0.28f, 0.28f}, White);
    b.Fixed(PartMesh::Sphere, {0.28f, -0.28f, 0.0f}, {0.5f, 0.46f, 0.78f}, Beard);
    b.Own(PartMesh::Sphere, {0.5f, -0.04f, 0.0f}, {0.18f, 0.16f, 0.18f}, 0.92f);
    for (const float side : {-1.0f, 1.0f}) {
        b.Fixed(PartMesh::Sphere, {0.44f, 0.06f, side * 0.16f}, {0.09f, 0.11f, 0.09f}, Black);
    }
    return b.Done();
}

Model CutterBody() {
    return ModelBuilder("cutter_body")
        .Own(PartMesh::Capsule, Vector3::zero(), {1.0f, 1.0f, 1.0f})
        .Own(PartMesh::Box, {0.44f, 0.05f, 0.0f}, {0.06f, 0.7f, 0.12f}, 0.7f)
        .Fixed(PartMesh::Cylinder, {0.0f, -0.3f, 0.0f}, {1.02f, 0.08f, 1.02f}, DarkWood)
        .Fixed(PartMesh::Box, {0.5f, -0.3f, 0.0f}, {0.05f, 0.1f, 0.2f}, {0.85f, 0.7f, 0.2f, 1.0f})
        // The arm that does not swing, at the far side, with its hand.
        .Own(PartMesh::Capsule, {0.05f, -0.02f, 0.58f}, {0.4f, 0.62f, 0.45f}, 0.85f, {0.0f, 0.0f, -10.0f})
        .Fixed(PartMesh::Sphere, {0.1f, -0.36f, 0.6f}, {0.28f, 0.16f, 0.32f}, Skin)
        .Done();
}

Model CutterLegs() {
    return ModelBuilder("cutter_legs")
        .Own(PartMesh::Box, {0.0f, 0.05f, -0.25f}, {0.9f, 0.9f, 0.45f})
        .Own(PartMesh::Box, {0.0f, 0.05f, 0.25f}, {0.9f, 0.9f, 0.45f}, 0.85f)
        .Fixed(PartMesh::Box, {0.12f, -0.45f, -0.25f}, {1.15f, 0.16f, 0.5f}, DarkWood)
        .Fixed(PartMesh::Box, {0.12f, -0.45f, 0.25f}, {1.15f, 0.16f, 0.5f}, DarkWood)
        .Done();
}

// The swinging arm's handle (a long thin box along x): the sleeve and hand at the shoulder end.
Model AxeHandle() {
    return ModelBuilder("axe_handle")
        .Own(PartMesh::Box, {0.08f, 0.0f, 0.0f}, {0.84f, 1.0f, 1.0f})
        .Fixed(PartMesh::Capsule, {-0.34f, 0.0f, 0.0f}, {1.9f, 0.34f, 1.9f}, Shirt, {0.0f, 0.0f, 90.0f})
        .Fixed(PartMesh::Sphere, {-0.12f, 0.0f, 0.0f}, {0.13f, 1.9f, 1.9f}, Skin)
        .Done();
}

// An axe head on the end of the handle: the eye round the handle, a blade widening along -y (the
// way the swing goes) and a bright curved edge.
Model AxeHead() {
    return ModelBuilder("axe_head")
        .Fixed(PartMesh::Box, {-0.05f, 0.32f, 0.0f}, {0.6f, 0.36f, 1.4f}, DarkSteel)
        .Own(PartMesh::Box, {0.0f, 0.0f, 0.0f}, {0.62f, 0.4f, 0.75f})
        .Own(PartMesh::Box, {0.0f, -0.22f, 0.0f}, {0.95f, 0.3f, 0.55f})
        .Fixed(PartMesh::Cylinder, {0.0f, -0.36f, 0.0f}, {1.1f, 0.4f, 0.28f}, {0.93f, 0.95f, 0.98f, 1.0f},
               {90.0f, 0.0f, 0.0f})
        .Done();
}

// The chopping phase's axe head (a wide box, blade down).
Model AxeBlock() {
    return ModelBuilder("axe_block")
        .Own(PartMesh::Box, {0.0f, 0.25f, 0.0f}, {0.45f, 0.5f, 1.2f}, 0.8f)
        .Own(PartMesh::Box, {0.0f, -0.15f, 0.0f}, {1.0f, 0.55f, 0.75f})
        .Own(PartMesh::Box, {-0.38f, 0.12f, 0.0f}, {0.35f, 0.4f, 0.65f}, 1.0f, {0.0f, 0.0f, -35.0f})
        .Own(PartMesh::Box, {0.38f, 0.12f, 0.0f}, {0.35f, 0.4f, 0.65f}, 1.0f, {0.0f, 0.0f, 35.0f})
        .Done();
}
}  // namespace

void RegisterWoodCutModels() {
    for (Model (*make)() : {LogPiece, Trunk, LayeredCrown, LeafClump, Bush, Rock, CutterHead, CutterBody, CutterLegs,
                            AxeHandle, AxeHead, AxeBlock}) {
        RegisterModel(make());
    }
}
