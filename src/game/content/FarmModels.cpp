#include "game/content/FarmModels.h"

#include "engine/model/ModelBuilder.h"
#include "engine/model/ModelRegistry.h"
#include "game/content/ModelPalette.h"

namespace {
using namespace ModelPalette;

Model FencePost() {
    return ModelBuilder("fence_post")
        .Own(PartMesh::Box, {0.0f, -0.05f, 0.0f}, {1.0f, 0.9f, 1.0f})
        .Own(PartMesh::Cone, {0.0f, 0.46f, 0.0f}, {1.3f, 0.08f, 1.3f}, 1.1f)
        .Own(PartMesh::Box, {0.0f, 0.2f, -0.5f}, {1.0f, 0.04f, 0.04f}, 0.7f)
        .Done();
}

Model Cloud() {
    // Lit from above, a cloud's belly would be grey: its colour is pushed past white to stay bright.
    return ModelBuilder("cloud")
        .Own(PartMesh::Sphere, {0.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.8f}, 1.6f)
        .Own(PartMesh::Sphere, {-0.3f, -0.12f, 0.0f}, {0.45f, 0.75f, 0.7f}, 1.55f)
        .Own(PartMesh::Sphere, {0.3f, -0.1f, 0.05f}, {0.5f, 0.8f, 0.7f}, 1.58f)
        .Done();
}
}  // namespace

void RegisterFarmModels() {
    for (Model (*make)() : {FencePost, Cloud}) {
        RegisterModel(make());
    }
}
