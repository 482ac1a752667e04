/*
 * Builds a fixed set of models out of simple meshes, each part placed, sized and coloured inside a
 * box that runs from -0.5 to 0.5 on each axis. One function per model chains calls on a Builder,
 * and MakeAll gathers the results, making fruit and vegetables first because crates and trays copy
 * their parts. AllModels keeps the list for the life of the program, and FindModel looks names up
 * through pointers into it. OutlineOf writes a model's geometry as text.
 */
#include "backend/draw/Models.h"

#include "engine/math/Quaternion.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>

// Every model is drawn in its MeshShape's unit box; sizes below are shares of that box. Where a
// box is far from a cube (a crate of 1.6 x 0.8 x 1.6, a soil bed of 2.6 x 0.2 x 1.4), a part
// that must keep its own proportions (an emblem, a small fruit) is given in world units and
// divided by the box it sits in (`Fit`).

namespace {
const Color Wood{0.62f, 0.43f, 0.24f, 1.0f};
const Color DarkWood{0.36f, 0.24f, 0.13f, 1.0f};
const Color EndGrain{0.93f, 0.78f, 0.52f, 1.0f};
const Color GrainRing{0.80f, 0.60f, 0.36f, 1.0f};
const Color LeafGreen{0.25f, 0.62f, 0.2f, 1.0f};
const Color DeepGreen{0.12f, 0.42f, 0.14f, 1.0f};
const Color Stem{0.38f, 0.26f, 0.12f, 1.0f};
const Color White{0.98f, 0.98f, 0.96f, 1.0f};
const Color Black{0.06f, 0.05f, 0.05f, 1.0f};
const Color Plate{0.97f, 0.94f, 0.86f, 1.0f};
const Color Wool{0.97f, 0.97f, 0.94f, 1.0f};
const Color Steel{0.78f, 0.8f, 0.84f, 1.0f};
const Color DarkSteel{0.3f, 0.32f, 0.36f, 1.0f};
const Color Hat{0.82f, 0.18f, 0.16f, 1.0f};
const Color Beard{0.45f, 0.27f, 0.12f, 1.0f};
const Color Shirt{0.8f, 0.15f, 0.15f, 1.0f};
const Color Skin{0.96f, 0.78f, 0.64f, 1.0f};
const Color Orange{0.98f, 0.55f, 0.12f, 1.0f};

// A grey used as a multiplier on the shape's colour: 0.6 darkens, 1.1 lightens, 1 leaves it alone.
Color Shade(float f) { return {f, f, f, 1.0f}; }

Vector3 Fit(const Vector3& world, const Vector3& box) { return {world.x / box.x, world.y / box.y, world.z / box.z}; }

// Collects parts in call order. Own parts follow the colour of the shape that wears the model,
// Fixed parts keep theirs, and Emblem copies in a whole model. The calls return the builder so
// that they chain, and Done ends it.
class Builder {
public:
    explicit Builder(std::string name) { model.name = std::move(name); }

    // A part in the shape's colour, darkened or lightened by `shade`.
    Builder& Own(PartMesh mesh, const Vector3& at, const Vector3& size, float shade = 1.0f,
                 const Vector3& euler = Vector3::zero()) {
        // The true flag marks the stored colour as a multiplier rather than a final colour; Emblem
        // relies on this when it resolves it.
        model.parts.push_back({mesh, Place(at, size, euler), Shade(shade), true});
        return *this;
    }
    Builder& Fixed(PartMesh mesh, const Vector3& at, const Vector3& size, const Color& color,
                   const Vector3& euler = Vector3::zero()) {
        model.parts.push_back({mesh, Place(at, size, euler), color, false});
        return *this;
    }
    // Another model, shrunk into the box at `at`; its own-colour parts take `color`.
    Builder& Emblem(const Model& other, const Vector3& at, const Vector3& scale, const Color& color) {
        // The part's own placement applies first, then the shrink, then the move. A part centred
        // at y 0.5 in a model scaled by 0.4 and put at y 0.2 ends up at 0.4.
        const Matrix4 place = Matrix4::Translation(at) * Matrix4::Scaling(scale);
        for (const ModelPart& p : other.parts) {
            // The host has a colour of its own, so a copied part can't stay tied to the shape's
            // colour: the product is worked out here and stored as fixed. An apple part shaded 0.6
            // under a red of 0.85 gets 0.51. Alpha is set to 1 whatever `color` holds.
            const Color c = p.shapeColour ? Color{color.r * p.color.r, color.g * p.color.g, color.b * p.color.b, 1.0f}
                                          : p.color;
            model.parts.push_back({p.mesh, place * p.local, c, false});
        }
        return *this;
    }
    // Moves the model out, so the builder must not be used afterwards.
    Model Done() { return std::move(model); }

private:
    // Scales along the part's own axes, then turns it about its own centre, then moves it to `at`.
    // Sizes are therefore given before the turn: a part turned 90 degrees about z has its y size
    // lying along x. The angles are written in degrees.
    static Matrix4 Place(const Vector3& at, const Vector3& size, const Vector3& euler) {
        const Quaternion q = Quaternion::Euler(euler);
        return Matrix4::FromAxes(q * Vector3::right() * size.x, q * Vector3::up() * size.y,
                                 q * Vector3::forward() * size.z, at);
    }
    Model model;
};

// ---- fruit (a sphere of the fruit's diameter) ----

Model Apple() {
    // The body's top is at -0.02 + 0.45 = 0.43 and the darker flat sphere reaches 0.44, so just a
    // thin patch of it shows round the stem.
    return Builder("apple")
        .Own(PartMesh::Sphere, {0.0f, -0.02f, 0.0f}, {1.0f, 0.9f, 1.0f})
        .Own(PartMesh::Sphere, {0.0f, 0.38f, 0.0f}, {0.34f, 0.12f, 0.34f}, 0.6f)
        .Fixed(PartMesh::Cylinder, {0.02f, 0.5f, 0.0f}, {0.07f, 0.32f, 0.07f}, Stem, {0.0f, 0.0f, -12.0f})
        .Fixed(PartMesh::Sphere, {0.16f, 0.55f, 0.0f}, {0.3f, 0.05f, 0.15f}, LeafGreen, {0.0f, 0.0f, 25.0f})
        .Done();
}

Model Pineapple() {
    Builder b("pineapple");
    b.Own(PartMesh::Sphere, {0.0f, -0.05f, 0.0f}, {0.8f, 1.0f, 0.8f});
    // Rows of darker scales around the body.
    for (const auto& [y, d] : {std::pair{-0.3f, 0.66f}, std::pair{-0.05f, 0.81f}, std::pair{0.2f, 0.72f}}) {
        b.Own(PartMesh::Cylinder, {0.0f, y, 0.0f}, {d, 0.04f, d}, 0.62f);
    }
    b.Fixed(PartMesh::Cone, {0.0f, 0.66f, 0.0f}, {0.22f, 0.5f, 0.22f}, DeepGreen);
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 90.0f;
        // Parts turn about their centres, so the four leaves cross at y 0.58, each leaning 30
        // degrees and facing a quarter turn from the last.
        b.Fixed(PartMesh::Cone, {0.0f, 0.58f, 0.0f}, {0.18f, 0.42f, 0.18f}, LeafGreen, {30.0f, a, 0.0f});
    }
    return b.Done();
}

Model Watermelon() {
    Builder b("watermelon");
    b.Own(PartMesh::Sphere, Vector3::zero(), {1.0f, 0.78f, 0.78f});
    // Each stripe is a sphere squashed to 0.16 and turned about the long x axis. At 0.79 across it
    // stands just proud of the 0.78 body, while its length of 0.99 keeps its tips inside. One
    // shows on two opposite sides, so half a turn of angles gives eight stripes, and 180 would
    // only repeat 0.
    for (const float a : {0.0f, 45.0f, 90.0f, 135.0f}) {
        b.Fixed(PartMesh::Sphere, Vector3::zero(), {0.99f, 0.79f, 0.16f}, {0.45f, 0.72f, 0.32f, 1.0f}, {a, 0.0f, 0.0f});
    }
    b.Fixed(PartMesh::Cylinder, {0.5f, 0.0f, 0.0f}, {0.05f, 0.1f, 0.05f}, Stem, {0.0f, 0.0f, 90.0f});
    return b.Done();
}

// ---- vegetables (their MeshShape's box) ----

Model Pumpkin() {
    Builder b("pumpkin");
    b.Own(PartMesh::Sphere, Vector3::zero(), {0.8f, 0.92f, 0.8f});
    // Ribs 0.5 wide on a circle of radius 0.25 reach exactly 0.5, the edge of the box. The count
    // is even so that the two shades alternate all the way round; an odd count would put two alike
    // side by side.
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 60.0f * 3.14159265f / 180.0f;
        b.Own(PartMesh::Sphere, {0.25f * std::cos(a), 0.0f, 0.25f * std::sin(a)}, {0.5f, 0.88f, 0.5f},
              i % 2 == 0 ? 1.0f : 0.88f);
    }
    b.Fixed(PartMesh::Cylinder, {0.03f, 0.52f, 0.0f}, {0.13f, 0.26f, 0.13f}, DeepGreen, {0.0f, 0.0f, -15.0f});
    b.Fixed(PartMesh::Sphere, {-0.18f, 0.48f, 0.0f}, {0.3f, 0.06f, 0.2f}, LeafGreen, {0.0f, 0.0f, -20.0f});
    return b.Done();
}

Model Pepper() {
    Builder b("pepper");
    // Three overlapping lobes at 30, 150 and 270 degrees, reaching 0.17 + 0.31 = 0.48 from the
    // middle. One is darker so that the lobes read apart.
    for (int i = 0; i < 3; ++i) {
        const float a = (static_cast<float>(i) * 120.0f + 30.0f) * 3.14159265f / 180.0f;
        b.Own(PartMesh::Capsule, {0.17f * std::cos(a), -0.06f, 0.17f * std::sin(a)}, {0.62f, 0.86f, 0.62f},
              i == 1 ? 0.85f : 1.0f);
    }
    b.Fixed(PartMesh::Cylinder, {0.0f, 0.36f, 0.0f}, {0.5f, 0.08f, 0.5f}, DeepGreen);
    b.Fixed(PartMesh::Cylinder, {0.04f, 0.5f, 0.0f}, {0.12f, 0.26f, 0.12f}, LeafGreen, {0.0f, 0.0f, -25.0f});
    return b.Done();
}

Model Carrot() {
    Builder b("carrot");
    // Turned over so that the point is down. The cone runs from -0.5 to 0.26, and the flat sphere
    // at 0.26 has the same 0.95 width to round off its broad end.
    b.Own(PartMesh::Cone, {0.0f, -0.12f, 0.0f}, {0.95f, 0.76f, 0.95f}, 1.0f, {180.0f, 0.0f, 0.0f});
    b.Own(PartMesh::Sphere, {0.0f, 0.26f, 0.0f}, {0.95f, 0.22f, 0.95f});
    // The lower ring is narrower because the root tapers; each is a little wider than the cone at
    // its height, or it would be hidden inside.
    for (const float y : {-0.2f, 0.05f}) {
        b.Own(PartMesh::Cylinder, {0.0f, y, 0.0f}, {y < 0.0f ? 0.52f : 0.8f, 0.03f, y < 0.0f ? 0.52f : 0.8f}, 0.8f);
    }
    // The three leaves share a centre and differ just in tilt, which makes them cross there and
    // fan out above.
    for (const float tilt : {-28.0f, 0.0f, 28.0f}) {
        b.Fixed(PartMesh::Capsule, {0.0f, 0.55f, 0.0f}, {0.16f, 0.55f, 0.16f}, LeafGreen, {0.0f, 0.0f, tilt});
    }
    return b.Done();
}

Model Broccoli() {
    Builder b("broccoli");
    b.Fixed(PartMesh::Cylinder, {0.0f, -0.28f, 0.0f}, {0.34f, 0.45f, 0.34f}, {0.55f, 0.78f, 0.4f, 1.0f});
    b.Own(PartMesh::Sphere, {0.0f, 0.22f, 0.0f}, {0.58f, 0.52f, 0.58f}, 1.1f);
    // Florets sit 72 degrees apart and reach 0.27 + 0.22 = 0.49, which keeps them inside the box
    // while they overlap the lighter middle one.
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 72.0f * 3.14159265f / 180.0f;
        b.Own(PartMesh::Sphere, {0.27f * std::cos(a), 0.06f, 0.27f * std::sin(a)}, {0.44f, 0.42f, 0.44f},
              i % 2 == 0 ? 0.9f : 1.0f);
    }
    return b.Done();
}

// ---- catchers ----

// A wooden crate open at the top (walls in the shape's colour), the fruit it takes painted on a
// plate on its front and heaped inside: the kind shows by shape, not only by colour.
Model FruitCrate(const std::string& name, const Model& fruit, const Color& fruitColour) {
    // Used only to divide world sizes. It has to equal the box the crate is drawn in, or the fruit
    // comes out stretched.
    const Vector3 box{1.6f, 0.8f, 1.6f};
    Builder b(name);
    b.Own(PartMesh::Box, {0.0f, -0.45f, 0.0f}, {1.0f, 0.1f, 1.0f}, 0.55f);
    b.Own(PartMesh::Box, {0.0f, 0.0f, -0.46f}, {1.0f, 1.0f, 0.08f});
    b.Own(PartMesh::Box, {0.0f, 0.0f, 0.46f}, {1.0f, 1.0f, 0.08f});
    // The side walls are 0.84 deep, which is 1 less two walls of 0.08, so they fit between the
    // front and back without overlapping them.
    b.Own(PartMesh::Box, {-0.46f, 0.0f, 0.0f}, {0.08f, 1.0f, 0.84f}, 0.92f);
    b.Own(PartMesh::Box, {0.46f, 0.0f, 0.0f}, {0.08f, 1.0f, 0.84f}, 0.92f);
    for (const float y : {-0.18f, 0.16f}) {
        b.Own(PartMesh::Box, {0.0f, y, -0.505f}, {1.0f, 0.05f, 0.02f}, 0.6f);
    }
    for (const float x : {-0.47f, 0.47f}) {
        for (const float z : {-0.47f, 0.47f}) {
            // The corner posts reach 0.47 + 0.045 = 0.515 sideways and 0.53 upwards, so they stand
            // slightly outside the walls and above their rim at 0.5.
            b.Own(PartMesh::Box, {x, 0.01f, z}, {0.09f, 1.04f, 0.09f}, 0.72f);
        }
    }
    b.Fixed(PartMesh::Cylinder, {0.0f, 0.0f, -0.52f}, Fit({0.62f, 0.04f, 0.62f}, box), Plate, {90.0f, 0.0f, 0.0f});
    // Centred in front of the wall's face at -0.5 and about 0.26 deep in box shares, so part of
    // the fruit sinks into the crate and the rest stands out in relief.
    b.Emblem(fruit, {0.0f, 0.0f, -0.56f}, Fit(Vector3::one() * 0.42f, box), fruitColour);
    for (const float x : {-0.22f, 0.22f}) {
        // A fruit 0.55 high in the world takes 0.6875 of the crate's height. Centred at 0.2 its
        // box reaches 0.54, just over the rim, so it can be seen from the side too.
        b.Emblem(fruit, {x, 0.2f, 0.0f}, Fit(Vector3::one() * 0.55f, box), fruitColour);
    }
    return b.Done();
}

// A low tray for a vegetable kind, with one of them lying in it, big enough to read from above.
Model VegetableTray(const std::string& name, const Model& vegetable, const Vector3& vegetableSize,
                    const Color& vegetableColour) {
    // As with the crate, this must match the box the tray is drawn in. The tray is only 0.3 high,
    // so shares of its height are large numbers.
    const Vector3 box{1.8f, 0.3f, 1.8f};
    Builder b(name);
    b.Own(PartMesh::Box, {0.0f, -0.25f, 0.0f}, {1.0f, 0.5f, 1.0f}, 0.55f);
    b.Own(PartMesh::Box, {0.0f, 0.0f, -0.47f}, {1.0f, 1.0f, 0.06f});
    b.Own(PartMesh::Box, {0.0f, 0.0f, 0.47f}, {1.0f, 1.0f, 0.06f});
    b.Own(PartMesh::Box, {-0.47f, 0.0f, 0.0f}, {0.06f, 1.0f, 0.88f}, 0.9f);
    b.Own(PartMesh::Box, {0.47f, 0.0f, 0.0f}, {0.06f, 1.0f, 0.88f}, 0.9f);
    b.Fixed(PartMesh::Cylinder, {0.0f, 0.02f, 0.0f}, Fit({1.15f, 0.02f, 1.15f}, box), Plate);
    const float grow = 1.5f;
    const Vector3 drawn = vegetableSize * grow;
    // The centre is raised by half the drawn height, in shares of the box, so that the bottom of
    // the vegetable's box rests at 0.05, by the plate's top. A pumpkin 0.56 high is drawn 0.84
    // high: 0.84 * 0.5 / 0.3 = 1.4, which puts its centre at 1.45.
    b.Emblem(vegetable, {0.0f, 0.05f + drawn.y * 0.5f / box.y, 0.0f}, Fit(drawn, box), vegetableColour);
    return b.Done();
}

// ---- garden, meadow and wood ----

Model SoilBed() {
    const Vector3 box{2.6f, 0.2f, 1.4f};
    Builder b("soil_bed");
    b.Own(PartMesh::Box, {0.0f, -0.15f, 0.0f}, {1.0f, 0.7f, 1.0f}, 0.8f);
    for (const float z : {-0.3f, 0.0f, 0.3f}) {
        // Each ridge is turned to lie along x, so 0.92 is its length and 0.85 its height. It rises
        // to 0.525 while the soil beneath stops at 0.2. Fit is called for its z alone; the zeros
        // just fill the other axes.
        b.Own(PartMesh::Capsule, {0.0f, 0.1f, z}, {0.85f, 0.92f, Fit({0.0f, 0.0f, 0.34f}, box).z}, 1.1f,
              {0.0f, 0.0f, 90.0f});
    }
    // The boards are 0.07 thick in the world on all four sides, which is 0.05 of the depth here
    // but about 0.027 of the width for the end boards. The length of 1.03 covers the ends of those
    // boards at the corners.
    b.Fixed(PartMesh::Box, {0.0f, -0.05f, -0.5f}, {1.03f, 0.9f, Fit({0.0f, 0.0f, 0.07f}, box).z}, Wood);
    b.Fixed(PartMesh::Box, {0.0f, -0.05f, 0.5f}, {1.03f, 0.9f, Fit({0.0f, 0.0f, 0.07f}, box).z}, Wood);
    b.Fixed(PartMesh::Box, {-0.5f, -0.05f, 0.0f}, {Fit({0.07f, 0.0f, 0.0f}, box).x, 0.9f, 1.0f}, Wood);
    b.Fixed(PartMesh::Box, {0.5f, -0.05f, 0.0f}, {Fit({0.07f, 0.0f, 0.0f}, box).x, 0.9f, 1.0f}, Wood);
    return b.Done();
}

Model WateringCan() {
    // The handle is three bars on the -x side. The short ones run from -0.66 to -0.44, far enough
    // in to meet the can's side at -0.5. Parts may leave the unit box, as these do.
    return Builder("watering_can")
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
    // Widths look large because they are shares of a narrow box: 2.4 of 0.12 is 0.288 in the
    // world. The cone is turned over so that it widens away from the tube.
    return Builder("can_spout")
        .Own(PartMesh::Cylinder, Vector3::zero(), {1.0f, 1.0f, 1.0f})
        .Own(PartMesh::Cone, {0.0f, 0.52f, 0.0f}, {2.4f, 0.3f, 2.4f}, 0.85f, {180.0f, 0.0f, 0.0f})
        .Fixed(PartMesh::Cylinder, {0.0f, 0.6f, 0.0f}, {2.3f, 0.03f, 2.3f}, Steel)
        .Done();
}

Model LogPiece() {
    // A round of the log along its y: bark around, light end grain with rings on both cut faces.
    Builder b("log_piece");
    b.Own(PartMesh::Cylinder, Vector3::zero(), {1.0f, 1.0f, 1.0f});
    for (const float end : {-1.0f, 1.0f}) {
        // Two discs a face (a ring and the light wood round it): a log has twenty rounds.
        b.Fixed(PartMesh::Cylinder, {0.0f, end * 0.5f, 0.0f}, {0.84f, 0.02f, 0.84f}, EndGrain);
        // Set 0.005 further out than the disc beneath. At the same height the two faces would
        // coincide and flicker.
        b.Fixed(PartMesh::Cylinder, {0.0f, end * 0.505f, 0.0f}, {0.5f, 0.02f, 0.5f}, GrainRing);
    }
    return b.Done();
}

Model Trunk() {
    // The cone at the foot is 1.7 wide against the trunk's 1, which gives a flare at the ground.
    // The thin boxes and the flat sphere break up the smooth bark in darker shades.
    return Builder("trunk")
        .Own(PartMesh::Cylinder, Vector3::zero(), {1.0f, 1.0f, 1.0f})
        .Own(PartMesh::Cone, {0.0f, -0.44f, 0.0f}, {1.7f, 0.12f, 1.7f}, 0.9f)
        .Own(PartMesh::Box, {0.45f, 0.1f, -0.1f}, {0.12f, 0.5f, 0.12f}, 0.7f)
        .Own(PartMesh::Box, {-0.42f, -0.15f, 0.2f}, {0.12f, 0.35f, 0.12f}, 0.7f)
        .Own(PartMesh::Sphere, {0.38f, 0.25f, -0.25f}, {0.25f, 0.06f, 0.25f}, 0.6f)
        .Done();
}

Model LayeredCrown() {
    // The spheres get smaller and lighter towards the top, from 0.82 to 1.1, so the layers stay
    // distinct even though they share one colour.
    return Builder("crown_layered")
        .Own(PartMesh::Sphere, {0.0f, -0.2f, 0.0f}, {1.15f, 0.7f, 1.15f}, 0.82f)
        .Own(PartMesh::Sphere, {0.0f, 0.1f, 0.0f}, {0.95f, 0.65f, 0.95f}, 0.95f)
        .Own(PartMesh::Sphere, {0.05f, 0.38f, -0.02f}, {0.62f, 0.5f, 0.62f}, 1.1f)
        .Done();
}

Model LeafClump() {
    return Builder("leaf_clump")
        .Own(PartMesh::Sphere, {0.0f, -0.08f, 0.0f}, {1.05f, 0.8f, 1.05f}, 0.9f)
        .Own(PartMesh::Sphere, {0.1f, 0.2f, -0.08f}, {0.65f, 0.55f, 0.65f}, 1.12f)
        .Done();
}

Model Bush() {
    // The berries are fixed parts, so they stay red whatever colour the bush is given. Both are on
    // the -z side.
    return Builder("bush")
        .Own(PartMesh::Sphere, {0.0f, -0.1f, 0.0f}, {0.8f, 0.8f, 0.8f})
        .Own(PartMesh::Sphere, {-0.25f, -0.15f, 0.1f}, {0.55f, 0.6f, 0.55f}, 0.88f)
        .Own(PartMesh::Sphere, {0.27f, -0.12f, -0.05f}, {0.55f, 0.65f, 0.55f}, 1.1f)
        .Fixed(PartMesh::Sphere, {-0.1f, 0.2f, -0.3f}, {0.1f, 0.1f, 0.1f}, {0.9f, 0.2f, 0.25f, 1.0f})
        .Fixed(PartMesh::Sphere, {0.2f, 0.05f, -0.35f}, {0.1f, 0.1f, 0.1f}, {0.9f, 0.2f, 0.25f, 1.0f})
        .Done();
}

Model Rock() {
    // The tilted boxes push corners through the flattened sphere to break its round outline, and
    // their different shades separate the faces.
    return Builder("rock")
        .Own(PartMesh::Sphere, {0.0f, -0.1f, 0.0f}, {1.0f, 0.75f, 0.9f})
        .Own(PartMesh::Box, {0.18f, 0.05f, 0.05f}, {0.55f, 0.5f, 0.55f}, 0.88f, {20.0f, 35.0f, 12.0f})
        .Own(PartMesh::Box, {-0.22f, -0.05f, -0.1f}, {0.45f, 0.42f, 0.5f}, 1.08f, {-15.0f, 60.0f, 25.0f})
        .Done();
}

Model FencePost() {
    return Builder("fence_post")
        .Own(PartMesh::Box, {0.0f, -0.05f, 0.0f}, {1.0f, 0.9f, 1.0f})
        .Own(PartMesh::Cone, {0.0f, 0.46f, 0.0f}, {1.3f, 0.08f, 1.3f}, 1.1f)
        .Own(PartMesh::Box, {0.0f, 0.2f, -0.5f}, {1.0f, 0.04f, 0.04f}, 0.7f)
        .Done();
}

Model Cloud() {
    // Lit from above, a cloud's belly would be grey: its colour is pushed past white to stay bright.
    return Builder("cloud")
        .Own(PartMesh::Sphere, {0.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.8f}, 1.6f)
        .Own(PartMesh::Sphere, {-0.3f, -0.12f, 0.0f}, {0.45f, 0.75f, 0.7f}, 1.55f)
        .Own(PartMesh::Sphere, {0.3f, -0.1f, 0.05f}, {0.5f, 0.8f, 0.7f}, 1.58f)
        .Done();
}

// ---- sheep and clipper ----

// The sheep looks along +x.
Model SheepHead() {
    Builder b("sheep_head");
    b.Own(PartMesh::Sphere, Vector3::zero(), {1.0f, 1.0f, 0.9f});
    // A shade of 1.45 makes the muzzle lighter than the head while still following its colour.
    b.Own(PartMesh::Sphere, {0.34f, -0.24f, 0.0f}, {0.5f, 0.42f, 0.55f}, 1.45f);
    b.Fixed(PartMesh::Sphere, {0.02f, 0.46f, 0.0f}, {0.8f, 0.4f, 0.8f}, Wool);
    // Mirrors the eyes and nostrils across z. Each pupil reaches x 0.48 and its white only 0.45,
    // so the pupil shows in front; moving the white forward would swallow it.
    for (const float side : {-1.0f, 1.0f}) {
        b.Fixed(PartMesh::Sphere, {0.32f, 0.12f, side * 0.24f}, {0.26f, 0.26f, 0.26f}, White);
        b.Fixed(PartMesh::Sphere, {0.43f, 0.12f, side * 0.25f}, {0.1f, 0.13f, 0.11f}, Black);
        b.Fixed(PartMesh::Sphere, {0.58f, -0.22f, side * 0.1f}, {0.06f, 0.06f, 0.08f}, Black);
    }
    return b.Done();
}

Model SheepEar() {
    return Builder("sheep_ear")
        .Own(PartMesh::Sphere, Vector3::zero(), {1.2f, 1.0f, 1.3f})
        .Fixed(PartMesh::Sphere, {0.35f, 0.2f, 0.0f}, {0.6f, 0.6f, 0.8f}, {0.9f, 0.62f, 0.6f, 1.0f})
        .Done();
}

Model SheepLeg() {
    // The hoof is an own-colour part at 0.45, so it stays a darker tone of whatever colour the leg
    // has.
    return Builder("sheep_leg")
        .Own(PartMesh::Cylinder, {0.0f, 0.05f, 0.0f}, {1.0f, 0.9f, 1.0f})
        .Own(PartMesh::Cylinder, {0.0f, -0.42f, 0.0f}, {1.15f, 0.16f, 1.15f}, 0.45f)
        .Done();
}

// Its comb points along +z, at the sheep; the body is a rounded grip with a switch.
Model Clipper() {
    Builder b("clipper");
    // The quarter turn about x lays the grip along z, which makes 0.85 its length and 0.95 its
    // height.
    b.Own(PartMesh::Capsule, {0.0f, 0.0f, 0.1f}, {0.9f, 0.85f, 0.95f}, 1.0f, {90.0f, 0.0f, 0.0f});
    b.Fixed(PartMesh::Box, {0.0f, 0.15f, 0.22f}, {0.8f, 0.8f, 0.3f}, Orange);
    b.Fixed(PartMesh::Box, {0.0f, 0.52f, 0.05f}, {0.3f, 0.12f, 0.15f}, Black);
    b.Fixed(PartMesh::Box, {0.0f, -0.05f, -0.44f}, {1.15f, 0.7f, 0.14f}, DarkSteel);
    for (int i = 0; i < 6; ++i) {
        // Six teeth from -0.45 to 0.45, centred on the head. Each is 0.09 wide at a step of 0.18,
        // so the gaps equal the teeth; a new count needs a new start and step.
        const float x = -0.45f + 0.18f * static_cast<float>(i);
        b.Fixed(PartMesh::Box, {x, -0.1f, -0.55f}, {0.09f, 0.5f, 0.14f}, Steel);
    }
    b.Fixed(PartMesh::Capsule, {0.0f, 0.0f, 0.8f}, {0.14f, 0.6f, 0.22f}, Black, {90.0f, 0.0f, 0.0f});
    return b.Done();
}

// ---- the cutter (faces +x, the tree) ----

Model CutterHead() {
    Builder b("cutter_head");
    b.Own(PartMesh::Sphere, Vector3::zero(), {1.0f, 1.0f, 1.0f});
    // The hat and its band are wider than the head, 1.06 and 1.08 against 1, so that the head
    // doesn't show through them.
    b.Fixed(PartMesh::Sphere, {-0.04f, 0.24f, 0.0f}, {1.06f, 0.62f, 1.06f}, Hat);
    b.Fixed(PartMesh::Cylinder, {-0.04f, 0.1f, 0.0f}, {1.08f, 0.16f, 1.08f}, {0.62f, 0.12f, 0.1f, 1.0f});
    b.Fixed(PartMesh::Sphere, {-0.08f, 0.6f, 0.0f}, {0.28f, 0.28f, 0.28f}, White);
    b.Fixed(PartMesh::Sphere, {0.28f, -0.28f, 0.0f}, {0.5f, 0.46f, 0.78f}, Beard);
    // The nose is an own-colour part, so it keeps to the skin colour of the head; the slightly
    // darker shade makes it stand out.
    b.Own(PartMesh::Sphere, {0.5f, -0.04f, 0.0f}, {0.18f, 0.16f, 0.18f}, 0.92f);
    for (const float side : {-1.0f, 1.0f}) {
        b.Fixed(PartMesh::Sphere, {0.44f, 0.06f, side * 0.16f}, {0.09f, 0.11f, 0.09f}, Black);
    }
    return b.Done();
}

Model CutterBody() {
    // The belt is 1.02 wide so that it lies just outside the body, with the buckle on the +x side,
    // where the cutter faces.
    return Builder("cutter_body")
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
    // The boots are longer than the legs and moved 0.12 towards +x, so the toes point the way the
    // cutter faces.
    return Builder("cutter_legs")
        .Own(PartMesh::Box, {0.0f, 0.05f, -0.25f}, {0.9f, 0.9f, 0.45f})
        .Own(PartMesh::Box, {0.0f, 0.05f, 0.25f}, {0.9f, 0.9f, 0.45f}, 0.85f)
        .Fixed(PartMesh::Box, {0.12f, -0.45f, -0.25f}, {1.15f, 0.16f, 0.5f}, DarkWood)
        .Fixed(PartMesh::Box, {0.12f, -0.45f, 0.25f}, {1.15f, 0.16f, 0.5f}, DarkWood)
        .Done();
}

// The swinging arm's handle (a long thin box along x): the sleeve and hand at the shoulder end.
Model AxeHandle() {
    // The sleeve is turned to lie along x, so 0.34 is its length and 1.9 its thickness relative to
    // the thin handle. It covers -0.51 to -0.17 and hides the handle's start at -0.34.
    return Builder("axe_handle")
        .Own(PartMesh::Box, {0.08f, 0.0f, 0.0f}, {0.84f, 1.0f, 1.0f})
        .Fixed(PartMesh::Capsule, {-0.34f, 0.0f, 0.0f}, {1.9f, 0.34f, 1.9f}, Shirt, {0.0f, 0.0f, 90.0f})
        .Fixed(PartMesh::Sphere, {-0.12f, 0.0f, 0.0f}, {0.13f, 1.9f, 1.9f}, Skin)
        .Done();
}

// An axe head on the end of the handle: the eye round the handle, a blade widening along -y (the
// way the swing goes) and a bright curved edge.
Model AxeHead() {
    // Going down, the parts widen along x from 0.62 to 0.95 to 1.1. The edge is a cylinder laid on
    // its side and flattened to 0.28, which gives the curve along the bottom at -0.5.
    return Builder("axe_head")
        .Fixed(PartMesh::Box, {-0.05f, 0.32f, 0.0f}, {0.6f, 0.36f, 1.4f}, DarkSteel)
        .Own(PartMesh::Box, {0.0f, 0.0f, 0.0f}, {0.62f, 0.4f, 0.75f})
        .Own(PartMesh::Box, {0.0f, -0.22f, 0.0f}, {0.95f, 0.3f, 0.55f})
        .Fixed(PartMesh::Cylinder, {0.0f, -0.36f, 0.0f}, {1.1f, 0.4f, 0.28f}, {0.93f, 0.95f, 0.98f, 1.0f},
               {90.0f, 0.0f, 0.0f})
        .Done();
}

// The chopping phase's axe head (a wide box, blade down).
Model AxeBlock() {
    // The two tilted boxes mirror each other at 35 degrees, sloping the shoulders between the
    // narrow top and the full-width blade.
    return Builder("axe_block")
        .Own(PartMesh::Box, {0.0f, 0.25f, 0.0f}, {0.45f, 0.5f, 1.2f}, 0.8f)
        .Own(PartMesh::Box, {0.0f, -0.15f, 0.0f}, {1.0f, 0.55f, 0.75f})
        .Own(PartMesh::Box, {-0.38f, 0.12f, 0.0f}, {0.35f, 0.4f, 0.65f}, 1.0f, {0.0f, 0.0f, -35.0f})
        .Own(PartMesh::Box, {0.38f, 0.12f, 0.0f}, {0.35f, 0.4f, 0.65f}, 1.0f, {0.0f, 0.0f, 35.0f})
        .Done();
}

std::vector<Model> MakeAll() {
    const Model apple = Apple();
    const Model pineapple = Pineapple();
    const Model watermelon = Watermelon();
    const Model pumpkin = Pumpkin();
    const Model pepper = Pepper();
    const Model carrot = Carrot();
    const Model broccoli = Broccoli();
    // The list takes copies, so the named models above stay usable as emblems below.
    std::vector<Model> all{apple, pineapple, watermelon, pumpkin, pepper, carrot, broccoli};
    all.push_back(FruitCrate("crate_apple", apple, {0.85f, 0.12f, 0.12f, 1.0f}));
    all.push_back(FruitCrate("crate_pineapple", pineapple, {0.95f, 0.75f, 0.1f, 1.0f}));
    all.push_back(FruitCrate("crate_watermelon", watermelon, {0.1f, 0.42f, 0.15f, 1.0f}));
    // The vectors are the vegetables' sizes in world units before the tray enlarges them by half:
    // this pumpkin is drawn at 0.93 x 0.84 x 0.93.
    all.push_back(VegetableTray("tray_pumpkin", pumpkin, {0.62f, 0.56f, 0.62f}, {1.0f, 0.5f, 0.05f, 1.0f}));
    all.push_back(VegetableTray("tray_pepper", pepper, {0.4f, 0.62f, 0.4f}, {0.85f, 0.1f, 0.12f, 1.0f}));
    all.push_back(VegetableTray("tray_carrot", carrot, {0.3f, 0.62f, 0.3f}, {1.0f, 0.82f, 0.15f, 1.0f}));
    all.push_back(VegetableTray("tray_broccoli", broccoli, {0.6f, 0.6f, 0.6f}, {0.15f, 0.6f, 0.2f, 1.0f}));
    // A model without arguments must be listed here to be found by name; writing its function is
    // not enough.
    for (Model (*make)() : {SoilBed, WateringCan, CanSpout, LogPiece, Trunk, LayeredCrown, LeafClump, Bush, Rock,
                            FencePost, Cloud, SheepHead, SheepEar, SheepLeg, Clipper, CutterHead, CutterBody,
                            CutterLegs, AxeHandle, AxeHead, AxeBlock}) {
        all.push_back(make());
    }
    return all;
}
}  // namespace

const std::vector<Model>& AllModels() {
    // Built on the first call and never changed after, so references and pointers to the models
    // stay good until the program ends.
    static const std::vector<Model> models = MakeAll();
    return models;
}

const Model* FindModel(std::string_view name) {
    // The transparent comparison lets a string_view be looked up without building a string. The
    // map points into the list from AllModels rather than copying it.
    static const std::map<std::string, const Model*, std::less<>> byName = [] {
        std::map<std::string, const Model*, std::less<>> m;
        for (const Model& model : AllModels()) {
            // emplace keeps the first entry, so if two models shared a name the later one could
            // not be found.
            m.emplace(model.name, &model);
        }
        return m;
    }();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// Writes each part as its mesh number, twelve matrix entries and a semicolon. Colours and the
// model's name are left out, so a recoloured model gives the same text, while changing the order
// of its parts changes it.
std::string OutlineOf(const Model& model) {
    std::string out;
    // Room for the longest finite float: comma, sign, 39 digits, point, two decimals and the
    // terminator make 45.
    char buffer[48];
    for (const ModelPart& p : model.parts) {
        out += std::to_string(static_cast<int>(p.mesh));
        // The fourth row is skipped because parts are only scaled, turned and moved, which leaves
        // it at 0, 0, 0, 1.
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 4; ++col) {
                // Adding 0.0 turns a negative zero into a plain one, which would otherwise print
                // as -0.00. Two decimals hide smaller differences: 0.501 and 0.502 both give 0.50.
                std::snprintf(buffer, sizeof(buffer), ",%.2f", static_cast<double>(p.local.At(row, col)) + 0.0);
                out += buffer;
            }
        }
        out += ';';
    }
    return out;
}
