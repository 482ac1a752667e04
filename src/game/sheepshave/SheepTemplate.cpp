#include "game/sheepshave/SheepTemplate.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "game/sheepshave/Fleece.h"
#include "game/sheepshave/Shave.h"
#include "game/sheepshave/SheepRotator.h"

#include <memory>
#include <string>
#include <vector>

namespace {
const Color Skin{0.93f, 0.76f, 0.72f, 1.0f};
const Color Face{0.22f, 0.19f, 0.18f, 1.0f};
const Color WoolWhite{0.97f, 0.97f, 0.94f, 1.0f};
const Color WoolCream{0.95f, 0.93f, 0.86f, 1.0f};

// Drawn well beyond its collider, so the 150 pieces of a sheep close up into one fleece.
constexpr float WoolDrawnDiameter = 0.265f;

void AddPieceParts(GameObject& piece, const Color& color, float drawnDiameter) {
    piece.tag = "Wool";
    piece.layer = LayerMask::NameToLayer("Wool");
    piece.AddComponent<SphereCollider>().radius = SheepBody::WoolRadius;
    piece.AddComponent<MeshShape>(MeshShape::Kind::Sphere, color, Vector3::one() * drawnDiameter);
}

void AddBodyLook(GameObject& root) {
    const float c = SheepBody::CentreHeight;
    root.AddComponent<MeshShape>(MeshShape::Kind::Sphere, Skin, Vector3::one() * (SheepBody::SkinRadius * 2.0f),
                                 Vector3{0.0f, c, 0.0f});
    root.AddComponent<MeshShape>(MeshShape::Kind::Sphere, Face, Vector3{0.5f, 0.55f, 0.5f},
                                 Vector3{0.8f, c + 0.22f, 0.0f})
        .model = "sheep_head";
    for (const float side : {-1.0f, 1.0f}) {
        root.AddComponent<MeshShape>(MeshShape::Kind::Box, Face, Vector3{0.1f, 0.08f, 0.22f},
                                     Vector3{0.78f, c + 0.48f, side * 0.26f})
            .model = "sheep_ear";
        for (const float end : {-1.0f, 1.0f}) {
            root.AddComponent<MeshShape>(MeshShape::Kind::Cylinder, Face, Vector3{0.17f, 0.55f, 0.17f},
                                         Vector3{end * 0.38f, 0.275f, side * 0.3f})
                .model = "sheep_leg";
        }
    }
}
}  // namespace

PrefabRef MakeSheepPrefab(const SheepTemplateOptions& options) {
    FleeceShape fleece;
    fleece.centre = {0.0f, SheepBody::CentreHeight, 0.0f};
    fleece.radius = SheepBody::SkinRadius + SheepBody::WoolLift;
    // Worked out once; every sheep of the level wears the same fleece.
    auto spots = std::make_shared<const std::vector<Vector3>>(LayFleece(fleece, options.woolPieces));
    const bool turns = options.turns;
    return MakePrefab("Sheep", [spots, turns](GameObject& root) {
        root.layer = LayerMask::NameToLayer("Sheep");
        SphereCollider& body = root.AddComponent<SphereCollider>();
        body.center = {0.0f, SheepBody::CentreHeight, 0.0f};
        body.radius = SheepBody::SkinRadius;
        // A kinematic body makes the sheep and its fleece one thing for the physics world, moved
        // as a whole when the sheep walks or turns, instead of every tuft on its own.
        root.AddComponent<Rigidbody>().SetIsKinematic(true);
        root.AddComponent<Shave>();
        if (turns) {
            root.AddComponent<SheepRotator>();
        }
        AddBodyLook(root);
        Scene& scene = root.scene();
        for (size_t i = 0; i < spots->size(); ++i) {
            GameObject& piece = scene.CreateGameObject("Wool", &root.transform());
            piece.transform().SetLocalPosition((*spots)[i]);
            // A fixed pattern of sizes and two shades, so the fleece looks tufted without drawing
            // on the game's random numbers.
            const float size = WoolDrawnDiameter * (0.9f + 0.05f * static_cast<float>(i % 4));
            AddPieceParts(piece, i % 3 == 0 ? WoolCream : WoolWhite, size);
        }
    });
}

PrefabRef MakeWoolPiecePrefab() {
    return MakePrefab("Wool", [](GameObject& root) { AddPieceParts(root, WoolWhite, WoolDrawnDiameter); });
}
