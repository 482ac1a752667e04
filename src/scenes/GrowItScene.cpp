// The "GrowIt" scene: a walled garden seen from above and in front. Six ridges in the middle each
// grow one vegetable; four baskets at the back, one per kind and coloured to match, swallow
// them. The watering can hangs over the garden and follows the pointer; the grow bar has the
// strip under the garden to itself.
//
// Sections: layout and colours · vegetable templates · garden · baskets · can and drops · HUD ·
// the builder.

#include "core/pool/ObjectPool.h"
#include "game/growit/AllVegetables.h"
#include "game/growit/DragController.h"
#include "game/growit/GrowItParameters.h"
#include "game/growit/GrowProgressBar.h"
#include "game/growit/GrowStageManager.h"
#include "game/levelflow/FirstLevelHint.h"
#include "scenes/FirstLevelHintBuilder.h"
#include "game/growit/GrowUIManager.h"
#include "game/growit/Pointer.h"
#include "game/growit/RidgeController.h"
#include "game/growit/VegetableController.h"
#include "game/growit/VegetableDetector.h"
#include "game/growit/VegetableType.h"
#include "game/growit/WaterCanManager.h"
#include "game/growit/WaterCanMove.h"
#include "game/growit/WaterDrop.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"
#include "scenes/LevelFlowBuilder.h"
#include "scenes/SceneBuilders.h"

#include <array>
#include <string>

namespace {

// ---- layout and colours ----

// The garden's floor: x from -5 to 5, z from -17 (the front, toward the camera) to 1.
constexpr float GardenHalfWidth = 5.0f;
constexpr float GardenFront = -17.0f;
constexpr float GardenBack = 1.0f;
constexpr float WallHeight = 1.2f;
constexpr float WallThickness = 0.4f;

// Two columns of three ridges, between the return point in front and the baskets at the back.
constexpr std::array<float, 2> RidgeColumns{-2.2f, 2.2f};
constexpr std::array<float, 3> RidgeRows{-12.0f, -9.0f, -6.0f};
const Vector3 RidgeSize{2.6f, 0.2f, 1.4f};

// The baskets stand in a row at the back; their pulsing parents rest at half scale.
constexpr float BasketRow = -2.5f;
constexpr std::array<float, 4> BasketColumns{-3.6f, -1.2f, 1.2f, 3.6f};
// A flat pad: its top stays below a carried vegetable (held at 0.5, radius 0.3, even at the
// pulse's 1.2 times), so the basket judges a vegetable when it is let go over it, not on the way.
const Vector3 BasketSize{1.8f, 0.1f, 1.8f};

// Looking down on the garden so that the whole of it fits the portrait screen under the HUD.
const Vector3 CameraPosition{0.0f, 17.5f, -18.0f};
const Vector3 CameraEuler{62.0f, 0.0f, 0.0f};

constexpr float VegetableRadius = 0.3f;
// Drops sprinkle rather than fall: they leave the spout at the speed their drag holds them to,
// near 1.4 units a second, so each has cleared the spout before the next one comes and none moves
// far enough in one physics step to need a swept collision test. They last about the fall and a
// moment on the ground.
constexpr float DropRadius = 0.06f;
constexpr float DropDrag = 8.0f;
constexpr float DropPourSpeed = 1.4f;
constexpr float DropLifetime = 1.3f;

const Vector3 CanStart{0.0f, WaterCanMove::CanHeight, -14.0f};
const Vector3 HintPosition{-2.2f, 1.8f, -12.0f};

const Color Grass{0.36f, 0.58f, 0.27f, 1.0f};
const Color Soil{0.42f, 0.27f, 0.15f, 1.0f};
const Color Fence{0.78f, 0.7f, 0.55f, 1.0f};
const Color CanBlue{0.3f, 0.5f, 0.75f, 1.0f};
const Color DropBlue{0.55f, 0.8f, 1.0f, 0.9f};
const Color HintWhite{1.0f, 1.0f, 0.9f, 1.0f};
const Color BarFrame{0.98f, 0.95f, 0.85f, 1.0f};
const Color BarBack{0.16f, 0.11f, 0.07f, 1.0f};
const Color BarFill{0.6f, 1.0f, 0.2f, 1.0f};
const Vector2 BarSize{800.0f, 44.0f};
constexpr float BarFrameWidth = 8.0f;
constexpr float BarBottom = 60.0f;

struct Kind {
    VegetableType type;
    std::string name;
    MeshShape::Kind shape;
    Vector3 size;
    Color colour;
    std::string model;  // what the vegetable is drawn as; its basket is "tray_" + model
};

// A basket wears its vegetable's colour, so a player (and the bot) can tell where each one goes.
const std::array<Kind, 4> Kinds{{
    {VegetableType::Pumpkin, "Pumpkin", MeshShape::Kind::Sphere, {0.62f, 0.56f, 0.62f}, {1.0f, 0.5f, 0.05f, 1.0f}, "pumpkin"},
    {VegetableType::Pepper, "Pepper", MeshShape::Kind::Capsule, {0.4f, 0.62f, 0.4f}, {0.85f, 0.1f, 0.12f, 1.0f}, "pepper"},
    {VegetableType::Carrot, "Carrot", MeshShape::Kind::Capsule, {0.3f, 0.62f, 0.3f}, {1.0f, 0.82f, 0.15f, 1.0f}, "carrot"},
    {VegetableType::Broccoli, "Broccoli", MeshShape::Kind::Sphere, {0.6f, 0.6f, 0.6f}, {0.15f, 0.6f, 0.2f, 1.0f}, "broccoli"},
}};

// ---- vegetable templates ----

PrefabRef MakeVegetable(const Kind& kind) {
    return MakePrefab(kind.name, [kind](GameObject& root) {
        root.name = kind.name;
        root.layer = LayerMask::NameToLayer("Vegetable");
        root.AddComponent<MeshShape>(kind.shape, kind.colour, kind.size).model = kind.model;
        root.AddComponent<SphereCollider>().radius = VegetableRadius;
        Rigidbody& body = root.AddComponent<Rigidbody>();
        // Upright and sliding rather than rolling: a kicked vegetable settles within a few steps.
        body.SetConstraints(RigidbodyConstraints::FreezeRotation);
        body.SetDrag(0.5f);
        root.AddComponent<VegetableController>().vegetableType = kind.type;
        root.AddComponent<DragController>();
    });
}

void RegisterVegetables() {
    for (const Kind& kind : Kinds) {
        Resources::Register(RidgeController::VegetablesFolder, MakeVegetable(kind));
    }
}

// ---- garden ----

GameObject& AddBox(Scene& scene, const std::string& name, const Vector3& position, const Vector3& size,
                   const Color& colour, Transform* parent = nullptr) {
    GameObject& g = scene.CreateGameObject(name, parent);
    g.transform().SetPosition(position);
    g.AddComponent<MeshShape>(MeshShape::Kind::Box, colour, size);
    g.AddComponent<BoxCollider>().size = size;
    return g;
}

void AddGround(Scene& scene) {
    const float depth = GardenBack - GardenFront;
    GameObject& ground = scene.CreateGameObject("Ground");
    ground.layer = LayerMask::NameToLayer("Ground");
    ground.transform().SetPosition({0.0f, 0.0f, (GardenBack + GardenFront) * 0.5f});
    ground.AddComponent<MeshShape>(MeshShape::Kind::Plane, Grass, Vector3{GardenHalfWidth * 2.0f, 1.0f, depth});
    // A thick slab under the surface: nothing falling fast can pass through it.
    BoxCollider& slab = ground.AddComponent<BoxCollider>();
    slab.size = {GardenHalfWidth * 2.0f + 2.0f * WallThickness, 1.0f, depth + 2.0f * WallThickness};
    slab.center = {0.0f, -0.5f, 0.0f};
}

void AddWalls(Scene& scene) {
    const float depth = GardenBack - GardenFront;
    const float middleZ = (GardenBack + GardenFront) * 0.5f;
    const float y = WallHeight * 0.5f;
    const float across = GardenHalfWidth * 2.0f + 2.0f * WallThickness;
    AddBox(scene, "Wall", {0.0f, y, GardenBack + WallThickness * 0.5f}, {across, WallHeight, WallThickness}, Fence);
    AddBox(scene, "Wall", {0.0f, y, GardenFront - WallThickness * 0.5f}, {across, WallHeight, WallThickness}, Fence);
    AddBox(scene, "Wall", {-GardenHalfWidth - WallThickness * 0.5f, y, middleZ}, {WallThickness, WallHeight, depth},
           Fence);
    AddBox(scene, "Wall", {GardenHalfWidth + WallThickness * 0.5f, y, middleZ}, {WallThickness, WallHeight, depth},
           Fence);
}

void AddRidges(Scene& scene) {
    GameObject& garden = scene.CreateGameObject("AllVegetables");
    garden.AddComponent<AllVegetables>();
    int n = 0;
    for (const float z : RidgeRows) {
        for (const float x : RidgeColumns) {
            // The ridge's own position is on the ground; its mound rises from there.
            GameObject& ridge = scene.CreateGameObject("Ridge" + std::to_string(++n), &garden.transform());
            ridge.transform().SetPosition({x, 0.0f, z});
            const Vector3 moundCentre{0.0f, RidgeSize.y * 0.5f, 0.0f};
            ridge.AddComponent<MeshShape>(MeshShape::Kind::Box, Soil, RidgeSize, moundCentre).model = "soil_bed";
            BoxCollider& mound = ridge.AddComponent<BoxCollider>();
            mound.size = RidgeSize;
            mound.center = moundCentre;
            ridge.AddComponent<RidgeController>();
        }
    }
}

// ---- baskets ----

void AddBaskets(Scene& scene) {
    const float rest = VegetableDetector::RestScale;
    for (size_t i = 0; i < Kinds.size(); ++i) {
        const Kind& kind = Kinds[i];
        GameObject& basket = scene.CreateGameObject(kind.name + "Basket");
        basket.transform().SetPosition({BasketColumns[i], 0.0f, BasketRow});
        basket.transform().SetLocalScale({rest, rest, rest});

        GameObject& detectorObject = scene.CreateGameObject(kind.name + "Detector", &basket.transform());
        detectorObject.transform().SetLocalPosition(Vector3::zero());
        detectorObject.transform().SetLocalScale({1.0f / rest, 1.0f / rest, 1.0f / rest});
        const Vector3 padCentre{0.0f, BasketSize.y * 0.5f, 0.0f};
        detectorObject.AddComponent<MeshShape>(MeshShape::Kind::Box, kind.colour, BasketSize, padCentre).model =
            "tray_" + kind.model;
        BoxCollider& pad = detectorObject.AddComponent<BoxCollider>();
        pad.size = BasketSize;
        pad.center = padCentre;
        VegetableDetector& detector = detectorObject.AddComponent<VegetableDetector>();
        detector.parent = basket;
        detector.vegetableToAbsorb = kind.type;
    }
}

// ---- can and drops ----

PrefabRef MakeDrop() {
    return MakePrefab("WaterDrop", [](GameObject& root) {
        root.name = "WaterDrop";
        // Drops fall between the camera and what the player presses: let presses through.
        root.layer = LayerMask::NameToLayer("Ignore Raycast");
        const float visible = 0.14f;
        root.AddComponent<MeshShape>(MeshShape::Kind::Sphere, DropBlue, Vector3{visible, visible, visible});
        root.AddComponent<SphereCollider>().radius = DropRadius;
        Rigidbody& body = root.AddComponent<Rigidbody>();
        body.SetMass(0.02f);
        body.SetDrag(DropDrag);
        WaterDrop& drop = root.AddComponent<WaterDrop>();
        drop.lifetime = DropLifetime;
        drop.pourSpeed = DropPourSpeed;
    });
}

void AddCanAndWater(Scene& scene) {
    GameObject& pool = scene.CreateGameObject("ObjectPool");
    GameObject& drops = scene.CreateGameObject("Water");
    pool.AddComponent<ObjectPool>().pools.push_back(Pool{&drops.transform(), MakeDrop(), "Water", {}});

    GameObject& can = scene.CreateGameObject("WaterCan");
    can.transform().SetPosition(CanStart);
    can.AddComponent<MeshShape>(MeshShape::Kind::Cylinder, CanBlue, Vector3{0.7f, 0.6f, 0.7f}).model = "watering_can";
    GameObject& spout = scene.CreateGameObject("Spout", &can.transform());
    spout.transform().SetLocalPosition({0.45f, 0.1f, 0.0f});
    spout.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    spout.AddComponent<MeshShape>(MeshShape::Kind::Cylinder, CanBlue, Vector3{0.12f, 0.5f, 0.12f}).model = "can_spout";
    GameObject& spawnPoint = scene.CreateGameObject("SpawnPoint", &can.transform());
    spawnPoint.transform().SetLocalPosition({0.0f, -0.45f, 0.0f});

    WaterCanManager& manager = can.AddComponent<WaterCanManager>();
    manager.spawnPoint = spawnPoint.transform();
    manager.waterPrefabName = "Water";
    WaterCanMove& move = can.AddComponent<WaterCanMove>();
    move.groundLayer = LayerMask::GetMask({"Ground"});
}

void AddHint(Scene& scene) {
    GameObject& hint = scene.CreateGameObject("HintPointer");
    hint.transform().SetPosition(HintPosition);
    hint.AddComponent<MeshShape>(MeshShape::Kind::Capsule, HintWhite, Vector3{0.22f, 0.6f, 0.22f});
    hint.AddComponent<Pointer>();
}

// ---- HUD ----

// The bar has the strip under the garden to itself, clear of the walls, the baskets and the HUD
// at the top: a light frame, a dark groove, and a bright fill that grows from the left.
void AddGrowBar(Scene& scene, const LevelFlowHandles& flow) {
    GameObject& frame = Ui::CreateAnchored(scene, "GrowBar", flow.canvas->transform(), {0.5f, 0.0f},
                                           {0.0f, BarBottom}, Vector2{BarSize.x + BarFrameWidth * 2.0f, BarSize.y + BarFrameWidth * 2.0f});
    Image& edge = frame.AddComponent<Image>();
    edge.color = BarFrame;
    edge.raycastTarget = false;
    GameObject& groove = Ui::CreateAnchored(scene, "GrowBarBack", frame.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, BarSize);
    Image& back = groove.AddComponent<Image>();
    back.color = BarBack;
    back.raycastTarget = false;
    GameObject& fillObject = Ui::CreateAnchored(scene, "GrowBarFill", frame.transform(), {0.5f, 0.5f},
                                                {0.0f, 0.0f}, BarSize);
    Image& fill = fillObject.AddComponent<Image>();
    fill.color = BarFill;
    fill.raycastTarget = false;
    fill.fillMethod = FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    fillObject.AddComponent<GrowProgressBar>().progressBarImage = fill;
}

}  // namespace

// ---- the builder ----

void BuildGrowItScene(Scene& scene) {
    LevelFlowOptions options;
    options.caption = "Grow the vegetables!";
    options.title = "Grow It";
    options.stageCircles = true;
    const LevelFlowHandles flow = AddLevelFlow(scene, options);
    flow.mainCamera->transform().SetPosition(CameraPosition);
    flow.mainCamera->transform().SetEulerAngles(CameraEuler);

    RegisterVegetables();
    scene.CreateGameObject("GrowUIManager").AddComponent<GrowUIManager>();
    scene.CreateGameObject("GrowItParameters").AddComponent<GrowItParameters>();
    SetUpStageCircles(scene.CreateGameObject("GrowStageManager").AddComponent<GrowStageManager>(), flow);
    AddGrowBar(scene, flow);

    AddGround(scene);
    AddWalls(scene);
    AddRidges(scene);
    AddBaskets(scene);
    AddCanAndWater(scene);
    AddHint(scene);
    // Over the empty grass at the foot of the garden, above the grow bar.
    AddFirstLevelHint(scene, flow.canvas->transform(), HintKeys::GrowIt, "Drag each to the basket of its kind", 340.0f,
                      [] { return AllVegetables::growedVegetables > 0; });
}
