/*
 * Builds the garden game's models out of primitive meshes and registers them. Each function fills
 * a ModelBuilder with parts placed as shares of the model's box: Fixed parts bring their own
 * colour, while Own parts take at most a factor. The four vegetables come first because each is
 * used twice, as a model of its own and as the emblem lying in its tray.
 */
#include "game/growit/GrowItModels.h"

#include "engine/model/ModelBuilder.h"
#include "engine/model/ModelRegistry.h"
#include "game/content/ModelPalette.h"

#include <cmath>

namespace {
using namespace ModelPalette;

// ---- vegetables (their MeshShape's box) ----

Model Pumpkin() {
    ModelBuilder b("pumpkin");
    b.Own(PartMesh::Sphere, Vector3::zero(), {0.8f, 0.92f, 0.8f});
    for (int i = 0; i < 6; ++i) {
        // Six lobes stand 60 degrees apart; i = 1 lands at about (0.125, 0, 0.217). The even
        // number lets the two factors alternate all the way round, so the last lobe also differs
        // from the first.
        const float a = static_cast<float>(i) * 60.0f * 3.14159265f / 180.0f;
        b.Own(PartMesh::Sphere, {0.25f * std::cos(a), 0.0f, 0.25f * std::sin(a)}, {0.5f, 0.88f, 0.5f},
              i % 2 == 0 ? 1.0f : 0.88f);
    }
    b.Fixed(PartMesh::Cylinder, {0.03f, 0.52f, 0.0f}, {0.13f, 0.26f, 0.13f}, DeepGreen, {0.0f, 0.0f, -15.0f});
    b.Fixed(PartMesh::Sphere, {-0.18f, 0.48f, 0.0f}, {0.3f, 0.06f, 0.2f}, LeafGreen, {0.0f, 0.0f, -20.0f});
    return b.Done();
}

Model Pepper() {
    ModelBuilder b("pepper");
    for (int i = 0; i < 3; ++i) {
        // The three lobes sit at 30, 150 and 270 degrees, and the middle one takes a lower factor
        // so that they read as separate.
        const float a = (static_cast<float>(i) * 120.0f + 30.0f) * 3.14159265f / 180.0f;
        b.Own(PartMesh::Capsule, {0.17f * std::cos(a), -0.06f, 0.17f * std::sin(a)}, {0.62f, 0.86f, 0.62f},
              i == 1 ? 0.85f : 1.0f);
    }
    b.Fixed(PartMesh::Cylinder, {0.0f, 0.36f, 0.0f}, {0.5f, 0.08f, 0.5f}, DeepGreen);
    b.Fixed(PartMesh::Cylinder, {0.04f, 0.5f, 0.0f}, {0.12f, 0.26f, 0.12f}, LeafGreen, {0.0f, 0.0f, -25.0f});
    return b.Done();
}

Model Carrot() {
    ModelBuilder b("carrot");
    // Half a turn about x puts the broad end on top. That end lies at -0.12 + 0.38 = 0.26, just
    // where the sphere of equal width is centred to round it off.
    b.Own(PartMesh::Cone, {0.0f, -0.12f, 0.0f}, {0.95f, 0.76f, 0.95f}, 1.0f, {180.0f, 0.0f, 0.0f});
    b.Own(PartMesh::Sphere, {0.0f, 0.26f, 0.0f}, {0.95f, 0.22f, 0.95f});
    for (const float y : {-0.2f, 0.05f}) {
        // The lower ring is narrower because the cone tapers downward; moving a ring means
        // changing its width too.
        b.Own(PartMesh::Cylinder, {0.0f, y, 0.0f}, {y < 0.0f ? 0.52f : 0.8f, 0.03f, y < 0.0f ? 0.52f : 0.8f}, 0.8f);
    }
    // The three leaves share one centre and differ only in their tilt about z, which spreads them
    // into a fan.
    for (const float tilt : {-28.0f, 0.0f, 28.0f}) {
        b.Fixed(PartMesh::Capsule, {0.0f, 0.55f, 0.0f}, {0.16f, 0.55f, 0.16f}, LeafGreen, {0.0f, 0.0f, tilt});
    }
    return b.Done();
}

Model Broccoli() {
    ModelBuilder b("broccoli");
    b.Fixed(PartMesh::Cylinder, {0.0f, -0.28f, 0.0f}, {0.34f, 0.45f, 0.34f}, {0.55f, 0.78f, 0.4f, 1.0f});
    b.Own(PartMesh::Sphere, {0.0f, 0.22f, 0.0f}, {0.58f, 0.52f, 0.58f}, 1.1f);
    for (int i = 0; i < 5; ++i) {
        // Five florets, 72 degrees apart, surround the larger crown. As five is odd, the first and
        // the last are neighbours with the same factor, 0.9.
        const float a = static_cast<float>(i) * 72.0f * 3.14159265f / 180.0f;
        b.Own(PartMesh::Sphere, {0.27f * std::cos(a), 0.06f, 0.27f * std::sin(a)}, {0.44f, 0.42f, 0.44f},
              i % 2 == 0 ? 0.9f : 1.0f);
    }
    return b.Done();
}

// ---- trays ----

// A low tray for a vegetable kind, with one of them lying in it, big enough to read from above.
Model VegetableTray(const std::string& name, const Model& vegetable, const Vector3& vegetableSize,
                    const Color& vegetableColour) {
    // The tray is six times as wide as it is high, so a part with equal shares would come out
    // flat. Parts that must keep their true proportions, the plate and the emblem, are given in
    // real units and go through Fit with this size.
    const Vector3 box{1.8f, 0.3f, 1.8f};
    ModelBuilder b(name);
    b.Own(PartMesh::Box, {0.0f, -0.25f, 0.0f}, {1.0f, 0.5f, 1.0f}, 0.55f);
    b.Own(PartMesh::Box, {0.0f, 0.0f, -0.47f}, {1.0f, 1.0f, 0.06f});
    b.Own(PartMesh::Box, {0.0f, 0.0f, 0.47f}, {1.0f, 1.0f, 0.06f});
    // The side walls fit between the front and back ones, whose inner faces lie at 0.47 - 0.03 =
    // 0.44 on either side, leaving 0.88.
    b.Own(PartMesh::Box, {-0.47f, 0.0f, 0.0f}, {0.06f, 1.0f, 0.88f}, 0.9f);
    b.Own(PartMesh::Box, {0.47f, 0.0f, 0.0f}, {0.06f, 1.0f, 0.88f}, 0.9f);
    b.Fixed(PartMesh::Cylinder, {0.0f, 0.02f, 0.0f}, Fit({1.15f, 0.02f, 1.15f}, box), Plate);
    const float grow = 1.5f;
    const Vector3 drawn = vegetableSize * grow;
    // Half the drawn height, as a share of the box, is added so that the vegetable's underside
    // rests at 0.05. For the pumpkin, 0.56 * 1.5 = 0.84 high, the centre is at 0.05 + 0.42 / 0.3 =
    // 1.45, well above the tray's rim.
    b.Emblem(vegetable, {0.0f, 0.05f + drawn.y * 0.5f / box.y, 0.0f}, Fit(drawn, box), vegetableColour);
    return b.Done();
}

// ---- garden ----

Model SoilBed() {
    const Vector3 box{2.6f, 0.2f, 1.4f};
    ModelBuilder b("soil_bed");
    b.Own(PartMesh::Box, {0.0f, -0.15f, 0.0f}, {1.0f, 0.7f, 1.0f}, 0.8f);
    for (const float z : {-0.3f, 0.0f, 0.3f}) {
        // Each furrow is a capsule laid on its side by the quarter turn about z, so its second
        // size, 0.92, runs along the bed and its first becomes the height.
        b.Own(PartMesh::Capsule, {0.0f, 0.1f, z}, {0.85f, 0.92f, Fit({0.0f, 0.0f, 0.34f}, box).z}, 1.1f,
              {0.0f, 0.0f, 90.0f});
    }
    // Only the plank's thickness goes through Fit: 0.07 units is a different share of the bed's
    // 1.4 depth than of its 2.6 length, and all four planks should look equally thick.
    b.Fixed(PartMesh::Box, {0.0f, -0.05f, -0.5f}, {1.03f, 0.9f, Fit({0.0f, 0.0f, 0.07f}, box).z}, Wood);
    b.Fixed(PartMesh::Box, {0.0f, -0.05f, 0.5f}, {1.03f, 0.9f, Fit({0.0f, 0.0f, 0.07f}, box).z}, Wood);
    b.Fixed(PartMesh::Box, {-0.5f, -0.05f, 0.0f}, {Fit({0.07f, 0.0f, 0.0f}, box).x, 0.9f, 1.0f}, Wood);
    b.Fixed(PartMesh::Box, {0.5f, -0.05f, 0.0f}, {Fit({0.07f, 0.0f, 0.0f}, box).x, 0.9f, 1.0f}, Wood);
    return b.Done();
}

// The last three boxes form the handle. Its two arms span -0.66 to -0.44, so they reach from the
// upright bar into the body, whose side is at -0.5.
Model WateringCan() {
    return ModelBuilder("watering_can")
        .Own(PartMesh::Cylinder, Vector3::zero(), {1.0f, 1.0f, 1.0f})
        .Own(PartMesh::Cylinder, {0.0f, 0.47f, 0.0f}, {1.05f, 0.08f, 1.05f}, 0.78f)
        .Own(PartMesh::Cylinder, {0.0f, -0.42f, 0.0f}, {1.04f, 0.06f, 1.04f}, 0.78f)
        .Own(PartMesh::Sphere, {0.0f, 0.5f, 0.0f}, {0.7f, 0.28f, 0.7f}, 1.12f)
        .Own(PartMesh::Box, {-0.64f, 0.05f, 0.0f}, {0.1f, 0.75f, 0.14f}, 0.8f)
        .Own(PartMesh::Box, {-0.55f, 0.4f, 0.0f}, {0.22f, 0.09f, 0.14f}, 0.8f)
        .Own(PartMesh::Box, {-0.55f, -0.3f, 0.0f}, {0.22f, 0.09f, 0.14f}, 0.8f)
        .Done();
}

// The spout's tube and the rose at its end (the spout's box is long and thin: 0.12 x 0.5).
Model CanSpout() {
    // Sizes above 1 reach outside the narrow box on purpose: the rose is 2.4 * 0.12 = 0.288 units
    // wide.
    return ModelBuilder("can_spout")
        .Own(PartMesh::Cylinder, Vector3::zero(), {1.0f, 1.0f, 1.0f})
        .Own(PartMesh::Cone, {0.0f, 0.52f, 0.0f}, {2.4f, 0.3f, 2.4f}, 0.85f, {180.0f, 0.0f, 0.0f})
        .Fixed(PartMesh::Cylinder, {0.0f, 0.6f, 0.0f}, {2.3f, 0.03f, 2.3f}, Steel)
        .Done();
}
}  // namespace

void RegisterGrowItModels() {
    const Model pumpkin = Pumpkin();
    const Model pepper = Pepper();
    const Model carrot = Carrot();
    const Model broccoli = Broccoli();
    for (const Model& vegetable : {pumpkin, pepper, carrot, broccoli}) {
        RegisterModel(vegetable);
    }
    RegisterModel(VegetableTray("tray_pumpkin", pumpkin, {0.62f, 0.56f, 0.62f}, {1.0f, 0.5f, 0.05f, 1.0f}));
    RegisterModel(VegetableTray("tray_pepper", pepper, {0.4f, 0.62f, 0.4f}, {0.85f, 0.1f, 0.12f, 1.0f}));
    RegisterModel(VegetableTray("tray_carrot", carrot, {0.3f, 0.62f, 0.3f}, {1.0f, 0.82f, 0.15f, 1.0f}));
    RegisterModel(VegetableTray("tray_broccoli", broccoli, {0.6f, 0.6f, 0.6f}, {0.15f, 0.6f, 0.2f, 1.0f}));
    for (Model (*make)() : {SoilBed, WateringCan, CanSpout}) {
        RegisterModel(make());
    }
}
