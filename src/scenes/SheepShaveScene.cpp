// The "SheepShave" scene: a meadow where sheep walk in from the left, stand turning slowly in
// front of the camera while the player shears them, and walk off to the right. The HUD holds a
// row of points (one per sheep of the level) and the wool bar of the sheep being shorn; both slide
// down from above the screen when play starts.
//
// Sections: camera and meadow · the sheep's path · the machine · HUD · the builder.

#include "game/levelflow/FirstLevelHint.h"
#include "game/levelflow/MoveableRect.h"
#include "engine/animation/Animator.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "scenes/FirstLevelHintBuilder.h"
#include "scenes/LevelFlowBuilder.h"
#include "scenes/SceneBuilders.h"
#include "game/sheepshave/LastTuftsGlow.h"
#include "game/sheepshave/Shave.h"
#include "game/sheepshave/ShaveController.h"
#include "game/sheepshave/ShaveMachine.h"
#include "game/sheepshave/ShaveUIAnimationManager.h"
#include "game/sheepshave/SheepShaveProgressBar.h"
#include "game/sheepshave/SheepShaveStageBar.h"
#include "game/sheepshave/SheepTemplate.h"

#include <memory>
#include <string>

namespace {

const Vector2 Centre{0.5f, 0.5f};
const Vector2 TopCentre{0.5f, 1.0f};
const Vector2 LeftMiddle{0.0f, 0.5f};

const Color Grass{0.45f, 0.72f, 0.32f, 1.0f};
const Color Fence{0.62f, 0.45f, 0.28f, 1.0f};
const Color Steel{0.35f, 0.4f, 0.48f, 1.0f};
const Color CuttingZone{0.95f, 0.85f, 0.3f, 0.22f};
const Color PanelShade{0.05f, 0.08f, 0.12f, 0.7f};
const Color WoolFill{0.97f, 0.97f, 0.94f, 1.0f};

// The camera looks down a little at the sheep standing at the shearing point, close enough that
// the sheep fills most of the portrait screen's width.
const Vector3 CameraPosition{0.0f, 3.0f, -4.6f};
const Vector3 CameraEuler{20.8f, 0.0f, 0.0f};

// Sheep walk along x, in from off screen on the left and out on the right.
const Vector3 SpawnPosition{-5.0f, 0.0f, 0.0f};
const Vector3 ShavePosition{0.0f, 0.0f, 0.0f};
const Vector3 DonePosition{5.0f, 0.0f, 0.0f};
const Vector2 SheepPerLevel{3.0f, 5.0f};
constexpr int WoolPiecesPerSheep = 150;

constexpr float MachineRadius = 0.32f;
constexpr float GroundBallRadius = 1000.0f;

// The two HUD panels wait above the top edge and come down under the coin label.
constexpr float StagePanelHiddenY = 220.0f;
constexpr float StagePanelShownY = -160.0f;
constexpr float WoolPanelHiddenY = 360.0f;
constexpr float WoolPanelShownY = -290.0f;
const Vector2 StagePanelSize{760.0f, 110.0f};
const Vector2 WoolPanelSize{760.0f, 80.0f};

Image& AddImage(Scene& scene, Transform& parent, const std::string& name, const Vector2& anchor,
                const Vector2& position, const Vector2& size, const Color& color) {
    GameObject& g = Ui::CreateAnchored(scene, name, parent, anchor, position, size);
    Image& image = g.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// --- camera and meadow

void PlaceCamera(const LevelFlowHandles& flow) {
    if (GameObject* camera = flow.mainCamera.Get()) {
        camera->transform().SetPosition(CameraPosition);
        camera->transform().SetEulerAngles(CameraEuler);
    }
}

void AddMeadow(Scene& scene) {
    GameObject& ground = scene.CreateGameObject("Ground");
    ground.layer = LayerMask::NameToLayer("Ground");
    ground.transform().SetLocalScale({30.0f, 1.0f, 30.0f});
    ground.AddComponent<MeshShape>(MeshShape::Kind::Plane, Grass);
    // Cut wool lands on the grass and lies there until it is cleared away. The grass is the top of
    // a very large ball (flat to the eye over the meadow): a ball resting on a ball is the
    // cheapest contact there is, and every sheep drops some hundred and fifty pieces on it.
    GameObject& soil = scene.CreateGameObject("Soil");
    soil.layer = ground.layer;
    soil.transform().SetPosition({0.0f, -GroundBallRadius, 0.0f});
    soil.AddComponent<SphereCollider>().radius = GroundBallRadius;

    // A fence behind the shearing point, for depth.
    GameObject& fence = scene.CreateGameObject("Fence");
    fence.transform().SetPosition({0.0f, 0.0f, 3.5f});
    fence.AddComponent<MeshShape>(MeshShape::Kind::Box, Fence, Vector3{12.0f, 0.12f, 0.1f}, Vector3{0.0f, 0.9f, 0.0f});
    fence.AddComponent<MeshShape>(MeshShape::Kind::Box, Fence, Vector3{12.0f, 0.12f, 0.1f}, Vector3{0.0f, 0.5f, 0.0f});
    for (int i = -5; i <= 5; ++i) {
        fence.AddComponent<MeshShape>(MeshShape::Kind::Box, Fence, Vector3{0.14f, 1.2f, 0.14f},
                                      Vector3{static_cast<float>(i) * 1.2f, 0.6f, 0.0f})
            .model = "fence_post";
    }
}

// --- the sheep's path

Transform& AddPoint(Scene& scene, const std::string& name, const Vector3& position) {
    GameObject& g = scene.CreateGameObject(name);
    g.transform().SetPosition(position);
    return g.transform();
}

ShaveController& AddSheepQueue(Scene& scene) {
    ShaveController& controller = scene.CreateGameObject("ShaveController").AddComponent<ShaveController>();
    controller.spawnPoint = AddPoint(scene, "SpawnPoint", SpawnPosition);
    controller.shavePoint = AddPoint(scene, "ShavePoint", ShavePosition);
    controller.donePoint = AddPoint(scene, "DonePoint", DonePosition);
    SheepTemplateOptions sheep;
    sheep.woolPieces = WoolPiecesPerSheep;
    controller.sheepPrefab = MakeSheepPrefab(sheep);
    controller.stageCount = SheepPerLevel;
    return controller;
}

// --- the machine

Ref<ShaveMachine> AddMachine(Scene& scene) {
    // No collider on the machine: the pointer's ray must pass through it to the sheep.
    GameObject& clipper = scene.CreateGameObject("Clipper");
    clipper.transform().SetPosition({0.0f, 0.4f, -1.4f});
    // Drawn over the wool it sinks into, so the player never loses sight of it.
    MeshShape& body = clipper.AddComponent<MeshShape>(MeshShape::Kind::Box, Steel, Vector3{0.22f, 0.14f, 0.34f});
    body.model = "clipper";
    body.drawnOnTop = true;
    // The cutting sphere, faintly, so the player sees what the machine reaches.
    clipper.AddComponent<MeshShape>(MeshShape::Kind::Sphere, CuttingZone, Vector3::one() * (MachineRadius * 2.0f));

    ShaveMachine& machine = scene.CreateGameObject("ShaveMachine").AddComponent<ShaveMachine>();
    machine.shaveMachine = clipper.transform();
    machine.radius = MachineRadius;
    machine.woolLayer = LayerMask::GetMask({"Wool"});
    return machine;
}

// --- HUD

std::shared_ptr<const AnimatorController> StagePointController() {
    auto pop = std::make_shared<AnimationClip>();
    pop->name = "StageComplete";
    pop->AddCurve("", ClipProperty::LocalScale,
                  {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.12f, {1.35f, 1.35f, 1.0f}}, {0.3f, {1.0f, 1.0f, 1.0f}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"Idle", 0.0f, false, nullptr, ""});
    controller->states.push_back({"StageComplete", 0.3f, false, pop, ""});
    controller->defaultState = "Idle";
    return controller;
}

PrefabRef StagePointPrefab() {
    const auto controller = StagePointController();
    return MakePrefab("StagePoint", [controller](GameObject& root) {
        root.layer = LayerMask::NameToLayer("UI");
        root.AddComponent<RectTransform>().SetAnchoredRect(Centre, {0.0f, 0.0f}, {72.0f, 72.0f});
        Image& image = root.AddComponent<Image>();
        image.sprite = StageCircleEmptySprite;
        image.raycastTarget = false;
        root.AddComponent<Animator>(controller);
    });
}

MoveableRect AddStageBar(Scene& scene, Transform& canvas) {
    Image& panel = AddImage(scene, canvas, "StageBarPanel", TopCentre, {0.0f, StagePanelHiddenY}, StagePanelSize,
                            PanelShade);
    panel.sprite = "panel_hud";
    GameObject& points = Ui::CreateAnchored(scene, "StagePoints", panel.transform(), Centre, {0.0f, 0.0f},
                                            {StagePanelSize.x - 40.0f, 80.0f});
    points.AddComponent<LayoutGroup>().spacing = 28.0f;
    SheepShaveStageBar& bar = panel.gameObject().AddComponent<SheepShaveStageBar>();
    bar.currentStageSprite = StageCircleCurrentSprite;
    bar.completeStageSprite = StageCircleCompleteSprite;
    bar.stagePointImagePrefab = StagePointPrefab();
    bar.stagePointsParentPanel = points;
    bar.Animate = true;
    return MoveableRect{panel.gameObject().GetComponent<RectTransform>(), {0.0f, StagePanelHiddenY, 0.0f},
                        {0.0f, StagePanelShownY, 0.0f}};
}

MoveableRect AddWoolBar(Scene& scene, Transform& canvas) {
    Image& panel = AddImage(scene, canvas, "WoolBarPanel", TopCentre, {0.0f, WoolPanelHiddenY}, WoolPanelSize,
                            PanelShade);
    panel.sprite = "panel_hud";
    GameObject& label = Ui::CreateAnchored(scene, "WoolLabel", panel.transform(), LeftMiddle, {20.0f, 0.0f},
                                           {150.0f, 70.0f});
    Text& text = label.AddComponent<Text>();
    text.text = "Wool";
    text.fontSize = 44.0f;
    Image& fill = AddImage(scene, panel.transform(), "WoolFill", LeftMiddle, {180.0f, 0.0f},
                           {WoolPanelSize.x - 200.0f, 44.0f}, WoolFill);
    fill.sprite = "bar_fill";
    fill.fillMethod = FillMethod::Horizontal;
    SheepShaveProgressBar& bar = panel.gameObject().AddComponent<SheepShaveProgressBar>();
    bar.progressBarImage = fill;
    bar.revert = false;
    return MoveableRect{panel.gameObject().GetComponent<RectTransform>(), {0.0f, WoolPanelHiddenY, 0.0f},
                        {0.0f, WoolPanelShownY, 0.0f}};
}

void AddHud(Scene& scene, const LevelFlowHandles& flow) {
    Transform& canvas = flow.canvas->transform();
    ShaveUIAnimationManager& slides =
        scene.CreateGameObject("ShaveUIAnimationManager").AddComponent<ShaveUIAnimationManager>();
    slides.stageBar = AddStageBar(scene, canvas);
    slides.progressBar = AddWoolBar(scene, canvas);
}

}  // namespace

// --- the builder

void BuildSheepShaveScene(Scene& scene) {
    LevelFlowOptions options;
    options.caption = "Shear the sheep!";
    options.title = "Sheep Shave";
    // The level's sheep are counted by the stage bar of the HUD, not by stage circles.
    options.stageCircles = false;
    const LevelFlowHandles flow = AddLevelFlow(scene, options);

    // Cut wool falls away through the rest of the fleece and through the sheep: a pile of
    // tumbling pieces touching each other is most of a frame's physics, and nothing in the game
    // reads those contacts. Pieces still land on the grass. The setting is this scene's world's.
    const int wool = LayerMask::NameToLayer("Wool");
    scene.physics().IgnoreLayerCollision(wool, wool);
    scene.physics().IgnoreLayerCollision(wool, LayerMask::NameToLayer("Sheep"));

    PlaceCamera(flow);
    AddMeadow(scene);
    AddSheepQueue(scene);
    const Ref<ShaveMachine> machine = AddMachine(scene);
    scene.CreateGameObject("LastTuftsGlow").AddComponent<LastTuftsGlow>().machine = machine;
    AddHud(scene, flow);
    // On the grass below the sheep.
    AddFirstLevelHint(scene, flow.canvas->transform(), HintKeys::SheepShave, "Move over the sheep to shear it", 300.0f,
                      [machine] {
                          const Shave* sheep = machine ? machine->currentSheep.Get() : nullptr;
                          return sheep != nullptr && sheep->transform().childCount() < sheep->startWoolCount;
                      });
}
