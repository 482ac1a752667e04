#include "core/pool/ObjectPool.h"
#include "game/dropit/DropItParameters.h"
#include "game/dropit/Dragger.h"
#include "game/dropit/FruitCatcher.h"
#include "game/dropit/FruitController.h"
#include "game/dropit/FruitScoreManager.h"
#include "game/dropit/FruitSpawner.h"
#include "game/dropit/PieceScatter.h"
#include "game/dropit/Thrower.h"
#include "game/levelflow/DestroyOnEnable.h"
#include "game/levelflow/FirstLevelHint.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "scenes/FirstLevelHintBuilder.h"
#include "scenes/LevelFlowBuilder.h"
#include "scenes/SceneBuilders.h"
#include "game/woodcut/GameConstants.h"

#include <array>
#include <memory>
#include <string>

// The orchard: the player stands behind a slingshot post and lobs fruit into three baskets on
// the grass, one per kind. Object names matter: the bot finds "SpawnPoint", the fruits by their
// kind's name and the baskets as "<kind>Catcher".
namespace {

// The camera looks down the orchard from behind the post.
const Vector3 CameraPosition{0.0f, 6.0f, -10.0f};
const Vector3 CameraAngles{20.0f, 0.0f, 0.0f};

// The press ray meets this invisible board first, wherever the player touches: it sits between
// the camera and everything else. It leans back by AimTilt, which sets how steeply a straight pull
// throws (about 55 degrees above the horizon).
constexpr float AimDistance = 3.0f;
constexpr float AimTilt = -35.0f;
const Vector3 AimBoardSize{8.0f, 0.02f, 10.0f};
constexpr float AimBoardShift = 1.0f;  // along its lean, so it covers the top of the screen too

const Vector3 SpawnPosition{0.0f, 1.5f, -4.0f};
constexpr float PostRadius = 0.08f;

const Vector3 GroundCentre{0.0f, 0.0f, 4.0f};
constexpr float GroundSize = 30.0f;

// Every basket is within reach of a full pull (10.5 impulse on a fruit of mass 1).
const Vector3 BasketSize{1.6f, 0.8f, 1.6f};
constexpr float BasketPop = 1.15f;
constexpr float BasketPopSeconds = 0.3f;

// Broken fruit: a few pieces that hop, scatter and are cleared away. The landing's blast (200
// over one physics step, in the fruit's own code) would throw light pieces some ten metres
// up and out of view: heavy pieces only hop, about a third of a metre, and roll apart.
constexpr int PiecesPerFruit = 4;
constexpr float PieceMass = 1.3f;
constexpr float PiecesLifetime = 3.0f;
constexpr float PieceScatterSpeed = 1.2f;

constexpr float PopupSeconds = 0.8f;

const Color PullLinePink{1.0f, 0.2f, 0.65f, 1.0f};

struct FruitLook {
    FruitType type;
    std::string name;
    Color color;
    float radius;
    Vector3 basketPosition;
    std::string model;  // what the fruit is drawn as; its crate is "crate_" + model
};

const std::array<FruitLook, 3> Fruits{{
    {FruitType::Apple, "Apple", Color{0.85f, 0.12f, 0.12f, 1.0f}, 0.25f, Vector3{-2.2f, 0.0f, 2.5f}, "apple"},
    {FruitType::Pineapple, "Pineapple", Color{0.95f, 0.75f, 0.1f, 1.0f}, 0.3f, Vector3{0.0f, 0.0f, 4.5f}, "pineapple"},
    {FruitType::Watermelon, "Watermelon", Color{0.1f, 0.42f, 0.15f, 1.0f}, 0.38f, Vector3{2.2f, 0.0f, 2.5f}, "watermelon"},
}};

constexpr float FruitMass = 1.0f;
constexpr float LargestFruitRadius = 0.38f;

Color Darker(const Color& c) { return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a}; }

std::shared_ptr<const AnimationClip> ScaleClip(const std::string& name, const std::string& path,
                                               std::vector<std::pair<float, Vector3>> keys) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    std::vector<Vector3Key> scaleKeys;
    for (const auto& [time, scale] : keys) {
        scaleKeys.push_back({time, scale});
    }
    clip->AddCurve(path, ClipProperty::LocalScale, std::move(scaleKeys));
    return clip;
}

PrefabRef BrokenFruitPrefab(const FruitLook& look) {
    return MakePrefab("Broken" + look.name, [look](GameObject& root) {
        root.AddComponent<DestroyOnEnable>().delay = PiecesLifetime;
        root.AddComponent<PieceScatter>().speed = PieceScatterSpeed;
        const float pieceRadius = look.radius * 0.45f;
        const float offset = look.radius * 0.5f;
        for (int i = 0; i < PiecesPerFruit; ++i) {
            GameObject& piece = root.scene().CreateGameObject(look.name + "Piece", &root.transform());
            piece.layer = LayerMask::NameToLayer("Fruit");
            const float x = (i % 2 == 0) ? -offset : offset;
            const float z = (i / 2 == 0) ? -offset : offset;
            piece.transform().SetLocalPosition({x, 0.0f, z});
            piece.AddComponent<Rigidbody>().SetMass(PieceMass);
            piece.AddComponent<SphereCollider>().radius = pieceRadius;
            piece.AddComponent<MeshShape>(MeshShape::Kind::Sphere, Darker(look.color),
                                          Vector3::one() * (pieceRadius * 2.0f));
        }
    });
}

PrefabRef FruitPrefab(const FruitLook& look, PrefabRef broken) {
    return MakePrefab(look.name, [look, broken](GameObject& root) {
        root.layer = LayerMask::NameToLayer("Fruit");
        root.AddComponent<Rigidbody>().SetMass(FruitMass);
        root.AddComponent<SphereCollider>().radius = look.radius;
        root.AddComponent<MeshShape>(MeshShape::Kind::Sphere, look.color, Vector3::one() * (look.radius * 2.0f)).model =
            look.model;
        FruitController& fruit = root.AddComponent<FruitController>();
        fruit.FruitType = look.type;
        fruit.destroyablePrefab = broken;
    });
}

void AddGround(Scene& scene) {
    GameObject& ground = scene.CreateGameObject(GameConstants::NameGround);
    ground.layer = LayerMask::NameToLayer("Ground");
    ground.transform().SetPosition(GroundCentre);
    ground.transform().SetLocalScale({GroundSize, 1.0f, GroundSize});
    ground.AddComponent<MeshShape>(MeshShape::Kind::Plane, Color{0.5f, 0.75f, 0.35f, 1.0f});
    // The top face is the grass at height 0.
    BoxCollider& box = ground.AddComponent<BoxCollider>();
    box.center = {0.0f, -0.5f, 0.0f};
    box.size = {1.0f, 1.0f, 1.0f};
}

void AddAimBoard(Scene& scene) {
    const Quaternion camera = Quaternion::Euler(CameraAngles);
    const Quaternion lean = Quaternion::Euler(AimTilt, 0.0f, 0.0f);
    GameObject& board = scene.CreateGameObject("AimingSurface");
    board.transform().SetPosition(CameraPosition + camera * Vector3::forward() * AimDistance +
                                  lean * Vector3::forward() * AimBoardShift);
    board.transform().SetRotation(lean);
    board.AddComponent<BoxCollider>().size = AimBoardSize;
}

Transform& AddSpawnPoint(Scene& scene) {
    GameObject& spawn = scene.CreateGameObject("SpawnPoint");
    spawn.transform().SetPosition(SpawnPosition);
    // The post the fruit waits on; it has no collider, so nothing bumps into it.
    GameObject& post = scene.CreateGameObject("Post", &spawn.transform());
    const float height = SpawnPosition.y - LargestFruitRadius - 0.02f;
    post.transform().SetLocalPosition({0.0f, height * 0.5f - SpawnPosition.y, 0.0f});
    post.AddComponent<MeshShape>(MeshShape::Kind::Cylinder, Color{0.45f, 0.3f, 0.15f, 1.0f},
                                 Vector3{PostRadius * 2.0f, height, PostRadius * 2.0f});
    return spawn.transform();
}

std::shared_ptr<const AnimatorController> BasketController() {
    auto controller = std::make_shared<AnimatorController>();
    const Vector3 rest = Vector3::one();
    controller->states.push_back({"Idle", 0.0f, false, nullptr, ""});
    controller->states.push_back(
        {"Catch", BasketPopSeconds, false,
         ScaleClip("Catch", "Basket",
                   {{0.0f, rest}, {BasketPopSeconds * 0.4f, rest * BasketPop}, {BasketPopSeconds, rest}}),
         ""});
    controller->defaultState = "Idle";
    controller->transitions.push_back({"OnCatch", "Catch", ""});
    return controller;
}

void AddCatcher(Scene& scene, const FruitLook& look, const std::shared_ptr<const AnimatorController>& controller) {
    GameObject& catcher = scene.CreateGameObject(look.name + "Catcher");
    catcher.transform().SetPosition(look.basketPosition);
    BoxCollider& box = catcher.AddComponent<BoxCollider>();
    box.center = {0.0f, BasketSize.y * 0.5f, 0.0f};
    box.size = BasketSize;
    catcher.AddComponent<Animator>(controller);
    catcher.AddComponent<FruitCatcher>().fruitToCatch = look.type;
    // The look lives on a child, so the catch pop scales the basket and not its collider.
    GameObject& basket = scene.CreateGameObject("Basket", &catcher.transform());
    basket.AddComponent<MeshShape>(MeshShape::Kind::Box, look.color, BasketSize, Vector3{0.0f, BasketSize.y * 0.5f, 0.0f})
        .model = "crate_" + look.model;
}

ObjectPool& AddFruitPools(Scene& scene) {
    GameObject& fruits = scene.CreateGameObject("Fruits");
    ObjectPool& pool = scene.CreateGameObject("ObjectPool").AddComponent<ObjectPool>();
    for (const FruitLook& look : Fruits) {
        pool.pools.push_back(Pool{&fruits.transform(), FruitPrefab(look, BrokenFruitPrefab(look)), look.name, {}});
    }
    return pool;
}

void AddSlingshot(Scene& scene) {
    GameObject& dragger = scene.CreateGameObject("Dragger");
    LineRenderer& line = dragger.AddComponent<LineRenderer>();
    line.startWidth = 0.06f;
    line.endWidth = 0.04f;
    // Hot pink: unlike the brown post, the green grass, the blue sky and every fruit.
    line.color = PullLinePink;
    line.SetEnabled(false);
    dragger.AddComponent<Thrower>();
    dragger.AddComponent<Dragger>();
}

// "+1" over the basket that caught; it pops and shrinks away, and stays out of the way of taps.
GameObject& AddScorePopup(Scene& scene, Transform& canvas) {
    GameObject& popup = Ui::CreateAnchored(scene, "ScorePopup", canvas, {0.0f, 0.0f}, {0.0f, 0.0f}, {240.0f, 120.0f});
    popup.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    Text& text = popup.AddComponent<Text>();
    text.text = "+1";
    text.fontSize = 96.0f;
    text.color = Color{1.0f, 0.9f, 0.2f, 1.0f};
    popup.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    auto controller = std::make_shared<AnimatorController>();
    const Vector3 hidden{0.0f, 0.0f, 1.0f};
    controller->states.push_back({"Hidden", 0.1f, false, ScaleClip("Hidden", "", {{0.0f, hidden}}), ""});
    controller->states.push_back({"Animate", PopupSeconds, false,
                                  ScaleClip("Animate", "",
                                            {{0.0f, hidden},
                                             {PopupSeconds * 0.2f, {1.3f, 1.3f, 1.0f}},
                                             {PopupSeconds * 0.35f, {1.0f, 1.0f, 1.0f}},
                                             {PopupSeconds * 0.8f, {1.0f, 1.0f, 1.0f}},
                                             {PopupSeconds, hidden}}),
                                  ""});
    controller->defaultState = "Hidden";
    controller->transitions.push_back({"Animate", "Animate", ""});
    popup.AddComponent<Animator>(controller);
    popup.SetActive(false);
    return popup;
}

}  // namespace

void BuildDropItScene(Scene& scene) {
    LevelFlowOptions options;
    options.caption = "Throw the fruits!";
    options.title = "Drop It";
    options.stageCircles = true;
    const LevelFlowHandles flow = AddLevelFlow(scene, options);
    // The win panel's Next goes on to the vegetable game, which the menu has no button for:
    // the button says so.
    if (Transform* content = flow.winPanel->transform().Find("Content")) {
        if (Transform* next = content->Find("NextButton")) {
            if (Transform* label = next->Find("Label")) {
                label->gameObject().GetComponent<Text>()->text = "Next: Grow It";
            }
        }
    }
    flow.mainCamera->transform().SetPosition(CameraPosition);
    flow.mainCamera->transform().SetEulerAngles(CameraAngles);

    AddGround(scene);
    AddAimBoard(scene);
    Transform& spawnPoint = AddSpawnPoint(scene);
    const auto controller = BasketController();
    for (const FruitLook& look : Fruits) {
        AddCatcher(scene, look, controller);
    }
    AddFruitPools(scene);
    AddSlingshot(scene);

    GameObject& popup = AddScorePopup(scene, flow.canvas->transform());
    GameObject& scoring = scene.CreateGameObject("FruitScoreManager");
    scoring.AddComponent<DropItParameters>();
    FruitScoreManager& scoreManager = scoring.AddComponent<FruitScoreManager>();
    SetUpStageCircles(scoreManager, flow);
    scoreManager.score = popup.GetComponent<RectTransform>();
    scoreManager.animator = popup.GetComponent<Animator>();
    // In the empty sky above the crates, where the fruit is aimed.
    const Ref<FruitScoreManager> caught = scoreManager;
    AddFirstLevelHint(scene, flow.canvas->transform(), HintKeys::DropIt, "Pull back and let go", 1450.0f,
                      [caught] { return caught && caught->currentScore > 0; });

    scene.CreateGameObject("FruitSpawner").AddComponent<FruitSpawner>().spawnPoint = spawnPoint;
}
