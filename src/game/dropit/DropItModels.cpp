/*
 * Builds the three fruits and a matching crate for each out of basic meshes. Own parts take the
 * object's colour, shaded by an optional factor, while Fixed parts bring a colour of their own.
 * The fruits are made first because FruitCrate takes a finished fruit model and repeats it as an
 * emblem. Sizes and positions are fractions of a unit shape centred on the origin, and the crate's
 * front faces negative z.
 */
#include "game/dropit/DropItModels.h"

#include "engine/model/ModelBuilder.h"
#include "engine/model/ModelRegistry.h"
#include "game/content/ModelPalette.h"

#include <utility>

namespace {
using namespace ModelPalette;

// ---- fruit (a sphere of the fruit's diameter) ----

Model Apple() {
    return ModelBuilder("apple")
        .Own(PartMesh::Sphere, {0.0f, -0.02f, 0.0f}, {1.0f, 0.9f, 1.0f})
        .Own(PartMesh::Sphere, {0.0f, 0.38f, 0.0f}, {0.34f, 0.12f, 0.34f}, 0.6f)
        .Fixed(PartMesh::Cylinder, {0.02f, 0.5f, 0.0f}, {0.07f, 0.32f, 0.07f}, Stem, {0.0f, 0.0f, -12.0f})
        .Fixed(PartMesh::Sphere, {0.16f, 0.55f, 0.0f}, {0.3f, 0.05f, 0.15f}, LeafGreen, {0.0f, 0.0f, 25.0f})
        .Done();
}

Model Pineapple() {
    ModelBuilder b("pineapple");
    b.Own(PartMesh::Sphere, {0.0f, -0.05f, 0.0f}, {0.8f, 1.0f, 0.8f});
    // Rows of darker scales around the body.
    for (const auto& [y, d] : {std::pair{-0.3f, 0.66f}, std::pair{-0.05f, 0.81f}, std::pair{0.2f, 0.72f}}) {
        // The diameters roughly follow the body's curve: 0.81 against the body's 0.8 at its middle
        // height of -0.05, and less above and below.
        b.Own(PartMesh::Cylinder, {0.0f, y, 0.0f}, {d, 0.04f, d}, 0.62f);
    }
    b.Fixed(PartMesh::Cone, {0.0f, 0.66f, 0.0f}, {0.22f, 0.5f, 0.22f}, DeepGreen);
    for (int i = 0; i < 4; ++i) {
        // Four leaves at 0, 90, 180 and 270 degrees, each leaning 30 degrees away from the upright
        // one in the centre.
        const float a = static_cast<float>(i) * 90.0f;
        b.Fixed(PartMesh::Cone, {0.0f, 0.58f, 0.0f}, {0.18f, 0.42f, 0.18f}, LeafGreen, {30.0f, a, 0.0f});
    }
    return b.Done();
}

Model Watermelon() {
    ModelBuilder b("watermelon");
    b.Own(PartMesh::Sphere, Vector3::zero(), {1.0f, 0.78f, 0.78f});
    // The stripes are thin discs turned about the melon's long axis. Each is slightly taller than
    // the body, 0.79 against 0.78, so its edge shows, and slightly shorter, 0.99 against 1.0, so
    // it sinks in at the ends. An edge shows on both sides, so four discs make eight stripes 45
    // degrees apart.
    for (const float a : {0.0f, 45.0f, 90.0f, 135.0f}) {
        b.Fixed(PartMesh::Sphere, Vector3::zero(), {0.99f, 0.79f, 0.16f}, {0.45f, 0.72f, 0.32f, 1.0f}, {a, 0.0f, 0.0f});
    }
    b.Fixed(PartMesh::Cylinder, {0.5f, 0.0f, 0.0f}, {0.05f, 0.1f, 0.05f}, Stem, {0.0f, 0.0f, 90.0f});
    return b.Done();
}

// ---- catchers ----

// A wooden crate open at the top (walls in the shape's colour), the fruit it takes painted on a
// plate on its front and heaped inside: the kind shows by shape, not only by colour.
Model FruitCrate(const std::string& name, const Model& fruit, const Color& fruitColour) {
    // Only the sizes of the plate and the emblems go through Fit with this box; the wooden parts
    // are written directly as fractions of the unit cube.
    const Vector3 box{1.6f, 0.8f, 1.6f};
    ModelBuilder b(name);
    b.Own(PartMesh::Box, {0.0f, -0.45f, 0.0f}, {1.0f, 0.1f, 1.0f}, 0.55f);
    b.Own(PartMesh::Box, {0.0f, 0.0f, -0.46f}, {1.0f, 1.0f, 0.08f});
    b.Own(PartMesh::Box, {0.0f, 0.0f, 0.46f}, {1.0f, 1.0f, 0.08f});
    // The side walls are 0.84 deep to fit exactly between the front and back walls, whose inner
    // faces lie at 0.46 - 0.04 = 0.42 from the centre. Wider ones would overlap them.
    b.Own(PartMesh::Box, {-0.46f, 0.0f, 0.0f}, {0.08f, 1.0f, 0.84f}, 0.92f);
    b.Own(PartMesh::Box, {0.46f, 0.0f, 0.0f}, {0.08f, 1.0f, 0.84f}, 0.92f);
    for (const float y : {-0.18f, 0.16f}) {
        // Centred just beyond the front face at -0.5, so the slat stands out to -0.515 instead of
        // sharing the wall's surface.
        b.Own(PartMesh::Box, {0.0f, y, -0.505f}, {1.0f, 0.05f, 0.02f}, 0.6f);
    }
    for (const float x : {-0.47f, 0.47f}) {
        for (const float z : {-0.47f, 0.47f}) {
            // The corner posts reach 0.47 + 0.045 = 0.515 outward and 0.53 upward, so they cover
            // the wall joints and rise a little above the rim.
            b.Own(PartMesh::Box, {x, 0.01f, z}, {0.09f, 1.04f, 0.09f}, 0.72f);
        }
    }
    // The quarter turn about x makes the upright cylinder face forward as a round plate. It sits
    // behind the emblem, which is at -0.56.
    b.Fixed(PartMesh::Cylinder, {0.0f, 0.0f, -0.52f}, Fit({0.62f, 0.04f, 0.62f}, box), Plate, {90.0f, 0.0f, 0.0f});
    b.Emblem(fruit, {0.0f, 0.0f, -0.56f}, Fit(Vector3::one() * 0.42f, box), fruitColour);
    for (const float x : {-0.22f, 0.22f}) {
        b.Emblem(fruit, {x, 0.2f, 0.0f}, Fit(Vector3::one() * 0.55f, box), fruitColour);
    }
    return b.Done();
}
}  // namespace

void RegisterDropItModels() {
    const Model apple = Apple();
    const Model pineapple = Pineapple();
    const Model watermelon = Watermelon();
    // The crates below use these local models rather than looking them up, so they do not depend
    // on the fruits being registered first.
    for (const Model& fruit : {apple, pineapple, watermelon}) {
        RegisterModel(fruit);
    }
    RegisterModel(FruitCrate("crate_apple", apple, {0.85f, 0.12f, 0.12f, 1.0f}));
    RegisterModel(FruitCrate("crate_pineapple", pineapple, {0.95f, 0.75f, 0.1f, 1.0f}));
    RegisterModel(FruitCrate("crate_watermelon", watermelon, {0.1f, 0.42f, 0.15f, 1.0f}));
}
