// The "WoodCut" scene: a cutter beside a standing tree, the attack bar and the tree's health at
// the edges of the screen, the upgrade panel in a strip of its own below the bar, the fallen
// trunk's wood disks in front of the tree (built by the disk phase, shown once the tree falls),
// and a little random scenery.
//
// Sections: camera and its states · HUD (health, force indicator, pop-ups) · upgrade panel ·
// cutter · tree · scenery · the builder.

#include "core/pool/ObjectPool.h"
#include "game/levelflow/FirstLevelHint.h"
#include "game/levelflow/MoveableRect.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SortingOrders.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "scenes/FirstLevelHintBuilder.h"
#include "scenes/LevelFlowBuilder.h"
#include "scenes/SceneBuilders.h"
#include "scenes/WoodCutDiskPhase.h"
#include "game/woodcut/AttackBar.h"
#include "game/woodcut/AxeTriggerController.h"
#include "game/woodcut/CutterRest.h"
#include "game/woodcut/DiskPhaseArrival.h"
#include "game/woodcut/DamageText.h"
#include "game/woodcut/EnviroRandomizer.h"
#include "game/woodcut/EnvironmentSwitcher.h"
#include "game/woodcut/ForceIndicator.h"
#include "game/woodcut/GameConstants.h"
#include "game/woodcut/GameParameters.h"
#include "game/woodcut/MissMark.h"
#include "game/woodcut/PlayerCutter.h"
#include "game/woodcut/TreeHealthIndicator.h"
#include "game/woodcut/TreeManager.h"
#include "game/woodcut/UpgradePanelSlide.h"
#include "game/woodcut/UpgradePanelTexts.h"
#include "game/woodcut/UpgradesManager.h"
#include "game/woodcut/WoodCutStageManager.h"
#include "game/woodcut/WoodCutUIAnimationManager.h"
#include "game/woodcut/WorldPointLabel.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Keys = GameConstants::WoodCut::Constants;
namespace States = GameConstants::WoodCut::AnimatorStateNames;

const Vector2 Centre{0.5f, 0.5f};
const Vector2 TopCentre{0.5f, 1.0f};
const Vector2 BottomCentre{0.5f, 0.0f};
const Vector2 BottomLeft{0.0f, 0.0f};

const Color Bark{0.45f, 0.28f, 0.14f, 1.0f};
const Color Leaves{0.2f, 0.55f, 0.2f, 1.0f};
const Color LeavesLight{0.35f, 0.7f, 0.25f, 1.0f};
const Color Steel{0.75f, 0.78f, 0.82f, 1.0f};
const Color Shirt{0.8f, 0.2f, 0.2f, 1.0f};
const Color Skin{0.95f, 0.78f, 0.6f, 1.0f};
const Color Trousers{0.2f, 0.3f, 0.6f, 1.0f};
const Color PanelDark{0.08f, 0.1f, 0.12f, 0.8f};

// Where the tree stands and where the cutter waits beside it, facing it.
const Vector3 TreePosition{0.0f, 0.0f, 0.0f};
const Vector3 CutterPosition{-1.7f, 0.0f, 0.0f};

// The camera's three views: the standing tree, the trunk's disks, the cutter's dance.
struct View {
    Vector3 position;
    Vector3 euler;
};
const View TreeView{{0.0f, 3.3f, -10.5f}, {8.0f, 0.0f, 0.0f}};
// The disk view looks at the trunk from close enough that the log spans nearly the whole width
// of the portrait screen, low in it: the log and its count of disks take the lower half, the axe
// and the cutter the middle above them.
const View DiskView{{0.0f, 5.95f, -12.5f}, {15.0f, 0.0f, 0.0f}};
const View DanceView{{-1.7f, 2.6f, -6.8f}, {10.0f, 0.0f, 0.0f}};

// The cutter's arm: raised while waiting, level with the tree's trunk at the bottom of the swing.
constexpr float ArmRaised = 80.0f;
constexpr float ArmDown = -8.0f;
// At rest after the tree is down: hanging, the axe head by his feet.
constexpr float ArmRest = -78.0f;
constexpr float SwingSeconds = 0.36f;
const std::string CutterRestState = "Rest";

// Screen places of the panels that slide away when the tree falls.
const Vector2 HealthShown{0.0f, -300.0f};
const Vector2 HealthHidden{0.0f, 320.0f};
const Vector2 ForceShown{0.0f, 250.0f};
const Vector2 ForceHidden{0.0f, -480.0f};
// The stage circles come down below the trunk in the disk phase, where they count the disks
// under the player's eyes.
constexpr float StagesShownY = -170.0f;
constexpr float StagesDiskPhaseY = -1720.0f;
// What to do once the tree is down, high on the screen over the sky, and the word of a miss.
const Vector2 DiskCaptionAt{0.0f, -520.0f};
const std::string DiskCaption = "Tap when the axe is over the dotted cut";
const Color MissColour{1.0f, 0.35f, 0.3f, 1.0f};

// The solid floor under everything: how far below the ground's picture, and how wide.
constexpr float FloorBelowPicture = 0.05f;
constexpr float FloorSize = 400.0f;

// The upgrade strip: along the bottom of the screen, below the attack bar, over grass only.
const Vector2 UpgradeShown{0.0f, 24.0f};
const Vector2 UpgradeHidden{0.0f, -260.0f};
const Vector2 UpgradeSize{1000.0f, 200.0f};
// The bar's sweet spot: the middle, where a stop deals the full power.
const Color SweetSpot{0.3f, 0.95f, 0.35f, 1.0f};

// The disk phase puts its trunk here: in front of the tree, clear of the cutter's swing, so that
// in the disk phase the cutter stands behind the log instead of in front of it.
const Vector3 TrunkPosition{0.0f, 0.5f, -3.5f};


Image& AddImage(Scene& scene, Transform& parent, const std::string& name, const Vector2& anchor,
                const Vector2& position, const Vector2& size, const Color& color) {
    GameObject& g = Ui::CreateAnchored(scene, name, parent, anchor, position, size);
    Image& image = g.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

GameObject& AddShape(Scene& scene, const std::string& name, Transform* parent, const Vector3& localPosition,
                     MeshShape::Kind kind, const Color& color, const Vector3& size) {
    GameObject& g = scene.CreateGameObject(name, parent);
    g.transform().SetLocalPosition(localPosition);
    g.AddComponent<MeshShape>(kind, color, size);
    return g;
}

// A clip that moves its own object from one view to another.
std::shared_ptr<const AnimationClip> CameraMove(const std::string& name, const View& from, const View& to,
                                                float seconds) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->AddCurve("", ClipProperty::LocalPosition, {{0.0f, from.position}, {seconds, to.position}});
    clip->AddCurve("", ClipProperty::LocalEulerAngles, {{0.0f, from.euler}, {seconds, to.euler}});
    return clip;
}

// ---- camera and its states ----

void AddCameraStates(GameObject& camera) {
    camera.transform().SetPosition(TreeView.position);
    camera.transform().SetEulerAngles(TreeView.euler);

    auto shake = std::make_shared<AnimationClip>();
    shake->name = States::CameraShake;
    const Vector3 p = TreeView.position;
    shake->AddCurve("", ClipProperty::LocalPosition,
                    {{0.0f, p},
                     {0.05f, p + Vector3{0.12f, 0.06f, 0.0f}},
                     {0.1f, p + Vector3{-0.1f, -0.05f, 0.0f}},
                     {0.15f, p + Vector3{0.07f, -0.04f, 0.0f}},
                     {0.2f, p + Vector3{-0.04f, 0.03f, 0.0f}},
                     {0.25f, p}});

    auto controller = std::make_shared<AnimatorController>();
    // Idle plays nothing, so the camera stays wherever the last state left it.
    controller->states.push_back({"Idle", 0.0f, false, nullptr, ""});
    controller->states.push_back({States::CameraShake, 0.0f, false, shake, ""});
    controller->states.push_back({States::CameraWoodsChopState, 0.0f, false,
                                  CameraMove(States::CameraWoodsChopState, TreeView, DiskView, 1.0f), ""});
    controller->states.push_back(
        {States::CameraPlayerDance, 0.0f, false, CameraMove(States::CameraPlayerDance, DiskView, DanceView, 1.2f), ""});
    controller->defaultState = "Idle";
    camera.AddComponent<Animator>(controller);
}

// ---- HUD ----

// The arrow's scale of turn: at any power it swings as far as at the starting power (72 degrees
// to either side), instead of spinning round with a strong cutter's wide bar.
float ArrowStepFor(float power) { return GameParameters::PlayerDefaultPower / power; }

struct Hud {
    Ref<AttackBar> attackBar;
    Ref<ForceIndicator> force;
    Ref<RectTransform> forcePanel;
    Ref<RectTransform> healthPanel;
    Ref<Transform> popUps;
};

void AddHealthPanel(Scene& scene, Transform& canvas, Hud& hud) {
    GameObject& panel =
        Ui::CreateAnchored(scene, "TreeHealthIndicator", canvas, TopCentre, HealthShown, {780.0f, 120.0f});
    AddImage(scene, panel.transform(), "HealthBack", Centre, {0.0f, 0.0f}, {760.0f, 70.0f}, PanelDark);
    Image& fill = AddImage(scene, panel.transform(), "HealthFill", Centre, {0.0f, 0.0f}, {740.0f, 52.0f},
                           Color{0.85f, 0.2f, 0.15f, 1.0f});
    fill.fillMethod = FillMethod::Horizontal;
    Ui::CreateLabel(scene, panel.transform(), "HpText", "", Centre, {0.0f, 0.0f}, {400.0f, 70.0f}, 52.0f);
    panel.AddComponent<TreeHealthIndicator>().fillBackground = fill;
    hud.healthPanel = panel.GetComponent<RectTransform>();
}

void AddForcePanel(Scene& scene, Transform& canvas, Hud& hud) {
    GameObject& panel =
        Ui::CreateAnchored(scene, "ForceIndicator", canvas, BottomCentre, ForceShown, {1000.0f, 420.0f});
    const float power = StoredPlayerPower();

    AddImage(scene, panel.transform(), "ForceBackdrop", Centre, {0.0f, -10.0f}, {1000.0f, 400.0f},
             Color{0.08f, 0.1f, 0.12f, 0.45f});
    // The arrow swings about the container's centre, pointing up at full damage.
    GameObject& arrows =
        Ui::CreateAnchored(scene, "ArrowContainer", panel.transform(), Centre, {0.0f, -10.0f}, {10.0f, 10.0f});
    AddImage(scene, arrows.transform(), "Arrow", Centre, {0.0f, 70.0f}, {24.0f, 140.0f},
             Color{1.0f, 0.85f, 0.2f, 1.0f});
    AddImage(scene, panel.transform(), "ArrowHub", Centre, {0.0f, -10.0f}, {56.0f, 56.0f}, PanelDark);

    GameObject& barObject =
        Ui::CreateAnchored(scene, "AttackBar", panel.transform(), Centre, {0.0f, -110.0f}, {900.0f, 70.0f});
    Slider& slider = barObject.AddComponent<Slider>();
    // Symmetric about 0: the middle deals the full power, either end nothing.
    slider.SetMinValue(-power);
    slider.SetMaxValue(power);
    slider.SetValue(0.0f);
    slider.fillColor = Color{0.95f, 0.55f, 0.15f, 1.0f};
    AttackBar& bar = barObject.AddComponent<AttackBar>();
    bar.slider = slider;
    bar.toRoll = false;
    // Over the bar, so the fill cannot hide it: a notch standing out above and below.
    AddImage(scene, panel.transform(), "SweetSpot", Centre, {0.0f, -110.0f}, {16.0f, 104.0f}, SweetSpot);
    bar.currentDamage =
        Ui::CreateLabel(scene, panel.transform(), "CurrentDamage", "0", Centre, {-330.0f, 60.0f}, {260.0f, 110.0f}, 96.0f);
    bar.maxDamage =
        Ui::CreateLabel(scene, panel.transform(), "MaxDamage", "", Centre, {330.0f, 60.0f}, {260.0f, 110.0f}, 64.0f);
    Ui::CreateLabel(scene, panel.transform(), "DamageCaption", "hit", Centre, {-330.0f, 150.0f}, {260.0f, 60.0f}, 40.0f);
    Ui::CreateLabel(scene, panel.transform(), "MaxCaption", "max", Centre, {330.0f, 150.0f}, {260.0f, 60.0f}, 40.0f);

    ForceIndicator& force = panel.AddComponent<ForceIndicator>();
    force.ArrowContainer = arrows.GetComponent<RectTransform>();
    force.attackBar = bar;
    force.offset = 0.0f;
    force.step = ArrowStepFor(power);

    hud.attackBar = bar;
    hud.force = force;
    hud.forcePanel = panel.GetComponent<RectTransform>();
}

// The pop-up: pops in, holds, shrinks away, and hands itself back to the pool at the end.
PrefabRef DamageTextPrefab() {
    constexpr float seconds = 0.8f;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "DamagePopUp";
    clip->AddCurve("", ClipProperty::LocalScale,
                   {{0.0f, {0.2f, 0.2f, 1.0f}},
                    {0.12f, {1.4f, 1.4f, 1.0f}},
                    {0.25f, {1.0f, 1.0f, 1.0f}},
                    {0.65f, {1.0f, 1.0f, 1.0f}},
                    {seconds, {0.0f, 0.0f, 1.0f}}});
    clip->AddEvent(seconds, "Deactivate");
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"DamagePopUp", 0.0f, false, clip, "Done"});
    controller->states.push_back({"Done", 0.0f, false, nullptr, ""});
    controller->defaultState = "DamagePopUp";
    return MakePrefab("DamageText", [controller](GameObject& root) {
        root.layer = 5;
        root.AddComponent<RectTransform>().SetAnchoredRect(BottomLeft, {0.0f, 0.0f}, {260.0f, 130.0f});
        // More than its height at the top of its pop (1.4 times), so not even then do two meet.
        root.AddComponent<WorldPointLabel>().spacing = 190.0f;
        root.AddComponent<Animator>(controller);
        root.AddComponent<DamageText>();
        GameObject& label = Ui::CreateObject(root.scene(), "Label", root.transform());
        label.GetComponent<RectTransform>()->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
        Text& text = label.AddComponent<Text>();
        text.fontSize = 100.0f;
        text.outlined = true;
    });
}

Hud AddHud(Scene& scene) {
    Hud hud;
    GameObject& canvas = Ui::CreateCanvas(scene, "WoodCutCanvas", SortingOrders::GameHud);
    AddHealthPanel(scene, canvas.transform(), hud);
    AddForcePanel(scene, canvas.transform(), hud);
    GameObject& popUps = Ui::CreateObject(scene, "DamageTexts", canvas.transform());
    popUps.GetComponent<RectTransform>()->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    hud.popUps = popUps.transform();

    ObjectPool& pool = scene.CreateGameObject("ObjectPool").AddComponent<ObjectPool>();
    pool.pools.push_back(Pool{hud.popUps, DamageTextPrefab(), Keys::PoolDamageText, {}});
    return hud;
}

// The disk phase's caption, the word of a miss over the axe, and the panels kept out of the
// camera's swing.
void AddDiskPhaseArrival(Scene& scene, const Hud& hud, const LevelFlowHandles& flow, const WoodCutDiskPhase& disks) {
    Transform& canvas = hud.popUps->parent() != nullptr ? *hud.popUps->parent() : *hud.popUps;
    Text& caption =
        Ui::CreateLabel(scene, canvas, "DiskPhaseCaption", DiskCaption, TopCentre, DiskCaptionAt, {1000.0f, 220.0f}, 76.0f);
    caption.gameObject().SetActive(false);
    DiskPhaseArrival& arrival = scene.CreateGameObject("DiskPhaseArrival").AddComponent<DiskPhaseArrival>();
    arrival.caption = caption.gameObject();
    RectTransform* stages = flow.stagePanel->GetComponent<RectTransform>();
    arrival.hiddenWhileMoving = {hud.healthPanel, stages};
    arrival.shownAfterMove = {stages};

    Text& miss = Ui::CreateLabel(scene, *hud.popUps, "MissText", "Miss!", BottomLeft, {0.0f, 0.0f}, {320.0f, 130.0f}, 96.0f);
    miss.color = MissColour;
    miss.outlined = true;
    MissMark& mark = miss.gameObject().AddComponent<MissMark>();
    mark.over = disks.blade->transform();
    miss.gameObject().SetActive(false);
    disks.blade->GetComponent<AxeTriggerController>()->missMark = mark;
}

void AddSlides(Scene& scene, const Hud& hud, const LevelFlowHandles& flow) {
    WoodCutUIAnimationManager& slides =
        scene.CreateGameObject("WoodCutUIAnimationManager").AddComponent<WoodCutUIAnimationManager>();
    slides.forceIndicator = {hud.forcePanel, {ForceShown.x, ForceShown.y, 0.0f}, {ForceHidden.x, ForceHidden.y, 0.0f}};
    slides.treeHealthIndicator = {
        hud.healthPanel, {HealthShown.x, HealthShown.y, 0.0f}, {HealthHidden.x, HealthHidden.y, 0.0f}};
    RectTransform* stages = flow.stagePanel->GetComponent<RectTransform>();
    slides.progressBar = {stages, {0.0f, StagesShownY, 0.0f}, {0.0f, StagesDiskPhaseY, 0.0f}};
}

// ---- upgrade panel ----

// One upgrade button: its title, the current value in the middle, the cost below.
struct UpgradeLabels {
    Ref<Text> current;
    Ref<Text> cost;
    Ref<Image> button;
};

UpgradeLabels AddUpgradeButton(Scene& scene, Transform& panel, const std::string& name, const std::string& title,
                               const Vector2& position, std::function<void()> onClick) {
    GameObject& button = AddFlowButton(scene, panel, name, "", Centre, position, {440.0f, 200.0f}, std::move(onClick));
    Transform& t = button.transform();
    Ui::CreateLabel(scene, t, name + "Title", title, TopCentre, {0.0f, -8.0f}, {420.0f, 56.0f}, 42.0f);
    UpgradeLabels labels;
    labels.current = Ui::CreateLabel(scene, t, "Current" + title + "Text", "", Centre, {0.0f, 4.0f}, {420.0f, 80.0f}, 68.0f);
    Ui::CreateLabel(scene, t, name + "CostCaption", "cost", BottomCentre, {-70.0f, 10.0f}, {140.0f, 50.0f}, 34.0f);
    labels.cost = Ui::CreateLabel(scene, t, title + "CostText", "", BottomCentre, {60.0f, 10.0f}, {160.0f, 50.0f}, 40.0f);
    labels.button = button.GetComponent<Image>();
    return labels;
}

void AddUpgradePanel(Scene& scene, const Ref<PlayerCutter>& cutter, const Hud& hud) {
    GameObject& canvas = Ui::CreateCanvas(scene, "UpgradeCanvas", SortingOrders::Upgrades);
    GameObject& panel =
        Ui::CreateAnchored(scene, "UpgradePanel", canvas.transform(), BottomCentre, UpgradeShown, UpgradeSize);
    panel.AddComponent<UpgradesManager>();
    UpgradePanelTexts& texts = panel.AddComponent<UpgradePanelTexts>();
    const Ref<UpgradePanelTexts> shown = texts;
    // The cutter sets only the bar's upper bound; the lower one is the scene's, kept opposite
    // it, so the middle stays the sweet spot after an upgrade.
    const auto keepBarEven = [bar = hud.attackBar, force = hud.force] {
        if (bar && bar->slider) {
            bar->slider->SetMinValue(-bar->slider->maxValue());
            if (force) {
                force->step = ArrowStepFor(bar->slider->maxValue());
            }
        }
    };
    const UpgradeLabels power = AddUpgradeButton(scene, panel.transform(), "PowerUpgradeButton", "Power",
                                                 {-250.0f, 0.0f}, [cutter, shown, keepBarEven] {
                                                     cutter->IncreasePower();
                                                     keepBarEven();
                                                     shown->Refresh();
                                                 });
    const UpgradeLabels bonus = AddUpgradeButton(scene, panel.transform(), "BonusUpgradeButton", "Bonus",
                                                 {250.0f, 0.0f}, [cutter, shown, keepBarEven] {
                                                     cutter->IncreaseBonus();
                                                     keepBarEven();
                                                     shown->Refresh();
                                                 });
    texts.power = PowerUpgradeUI{power.current, power.cost, power.button};
    texts.bonus = BonusUpgradeUI{bonus.current, bonus.cost, bonus.button};

    UpgradePanelSlide& slide = panel.AddComponent<UpgradePanelSlide>();
    slide.panel = {panel.GetComponent<RectTransform>(), {UpgradeHidden.x, UpgradeHidden.y, 0.0f},
                   {UpgradeShown.x, UpgradeShown.y, 0.0f}};
}

// ---- cutter ----

std::shared_ptr<const AnimatorController> CutterController() {
    auto attack = std::make_shared<AnimationClip>();
    attack->name = Keys::AnimatorStateAttack;
    const float mid = SwingSeconds * 0.45f;
    attack->AddCurve("Arm", ClipProperty::LocalEulerAngles,
                     {{0.0f, {0.0f, 0.0f, ArmRaised}},
                      {SwingSeconds * 0.15f, {0.0f, 0.0f, ArmRaised + 15.0f}},
                      {mid, {0.0f, 0.0f, ArmDown}},
                      {SwingSeconds * 0.6f, {0.0f, 0.0f, ArmDown}},
                      {SwingSeconds, {0.0f, 0.0f, ArmRaised}}});
    attack->AddCurve("Body", ClipProperty::LocalEulerAngles,
                     {{0.0f, {0.0f, 0.0f, 0.0f}}, {mid, {0.0f, 0.0f, -10.0f}}, {SwingSeconds, {0.0f, 0.0f, 0.0f}}});

    auto dance = std::make_shared<AnimationClip>();
    dance->name = States::CutterDance;
    dance->AddCurve("Body", ClipProperty::LocalPosition,
                    {{0.0f, {0.0f, 0.9f, 0.0f}}, {0.25f, {0.0f, 1.15f, 0.0f}}, {0.5f, {0.0f, 0.9f, 0.0f}}});
    dance->AddCurve("Arm", ClipProperty::LocalEulerAngles,
                    {{0.0f, {0.0f, 0.0f, 130.0f}}, {0.25f, {0.0f, 0.0f, 160.0f}}, {0.5f, {0.0f, 0.0f, 130.0f}}});

    auto rest = std::make_shared<AnimationClip>();
    rest->name = CutterRestState;
    rest->AddCurve("Arm", ClipProperty::LocalEulerAngles,
                   {{0.0f, {0.0f, 0.0f, ArmRaised}}, {0.4f, {0.0f, 0.0f, ArmRest}}, {1.0f, {0.0f, 0.0f, ArmRest}}});

    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"Idle", 0.0f, false, nullptr, ""});
    controller->states.push_back({Keys::AnimatorStateAttack, 0.0f, false, attack, ""});
    controller->states.push_back({States::CutterDance, 0.0f, true, dance, ""});
    // Holds its last pose: the clip ends where the arm stays.
    controller->states.push_back({CutterRestState, 0.0f, false, rest, CutterRestState + "Held"});
    controller->states.push_back({CutterRestState + "Held", 1.0f, true, nullptr, ""});
    controller->defaultState = "Idle";
    // A tap made while the axe is still on its way back waits for the swing to end: a new swing
    // must start outside the tree, or its axe would never enter the tree's trigger again.
    controller->transitions.push_back({Keys::AnimatorStateAttack, Keys::AnimatorStateAttack, "Idle"});
    controller->transitions.push_back({States::CutterDance, States::CutterDance, ""});
    controller->transitions.push_back({CutterRestState, CutterRestState, ""});
    return controller;
}

Ref<PlayerCutter> AddCutter(Scene& scene) {
    GameObject& root = scene.CreateGameObject("PlayerCutter");
    root.transform().SetPosition(CutterPosition);
    PlayerCutter& cutter = root.AddComponent<PlayerCutter>();

    GameObject& body = AddShape(scene, "Body", &root.transform(), {0.0f, 0.9f, 0.0f}, MeshShape::Kind::Capsule, Shirt,
                                {0.55f, 1.0f, 0.4f});
    body.GetComponent<MeshShape>()->model = "cutter_body";
    AddShape(scene, "Head", &body.transform(), {0.0f, 0.75f, 0.0f}, MeshShape::Kind::Sphere, Skin,
             {0.38f, 0.38f, 0.38f}).GetComponent<MeshShape>()->model = "cutter_head";
    AddShape(scene, "Legs", &root.transform(), {0.0f, 0.3f, 0.0f}, MeshShape::Kind::Box, Trousers,
             {0.45f, 0.6f, 0.35f}).GetComponent<MeshShape>()->model = "cutter_legs";

    // The arm turns about the shoulder; the axe head sits at its end.
    GameObject& arm = scene.CreateGameObject("Arm", &root.transform());
    arm.transform().SetLocalPosition({0.2f, 1.35f, -0.1f});
    arm.transform().SetLocalEulerAngles({0.0f, 0.0f, ArmRaised});
    AddShape(scene, "Handle", &arm.transform(), {0.55f, 0.0f, 0.0f}, MeshShape::Kind::Box, Bark, {1.1f, 0.08f, 0.08f})
        .GetComponent<MeshShape>()->model = "axe_handle";
    GameObject& axe = AddShape(scene, "Axe", &arm.transform(), {1.15f, 0.0f, 0.0f}, MeshShape::Kind::Box, Steel,
                               {0.22f, 0.42f, 0.08f});
    axe.tag = Keys::TagAxe;
    axe.GetComponent<MeshShape>()->model = "axe_head";
    BoxCollider& blade = axe.AddComponent<BoxCollider>();
    blade.size = {0.22f, 0.42f, 0.3f};
    // Kinematic: the swing moves it, and the physics sees it move into the tree's trigger.
    Rigidbody& axeBody = axe.AddComponent<Rigidbody>();
    axeBody.SetIsKinematic(true);
    axeBody.SetUseGravity(false);
    cutter.axe = axe;

    Animator& animator = root.AddComponent<Animator>(CutterController());
    CutterRest& rest = root.AddComponent<CutterRest>();
    rest.animator = animator;
    rest.restTrigger = CutterRestState;
    return cutter;
}

// ---- tree ----

void AddTree(Scene& scene, const WoodCutDiskPhase& disks) {
    GameObject& tree = scene.CreateGameObject("Tree");
    tree.transform().SetPosition(TreePosition);
    // The first child is where the damage pop-ups appear above: low enough that two of them
    // stacked (quick hits) still fit under the health bar.
    GameObject& anchor = scene.CreateGameObject("PopUpAnchor", &tree.transform());
    anchor.transform().SetLocalPosition({0.0f, 1.9f, 0.0f});

    GameObject& trunk = scene.CreateGameObject("Trunk", &tree.transform());
    Rigidbody& body = trunk.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    body.SetMass(1.0f);
    BoxCollider& trunkShape = trunk.AddComponent<BoxCollider>();
    trunkShape.center = {0.0f, 1.8f, 0.0f};
    trunkShape.size = {0.7f, 3.6f, 0.7f};
    trunk.AddComponent<MeshShape>(MeshShape::Kind::Cylinder, Bark, Vector3{0.7f, 3.6f, 0.7f},
                                  Vector3{0.0f, 1.8f, 0.0f})
        .model = "trunk";
    AddShape(scene, "Crown", &trunk.transform(), {0.0f, 4.0f, 0.0f}, MeshShape::Kind::Sphere, Leaves,
             {1.4f, 1.4f, 1.4f}).GetComponent<MeshShape>()->model = "crown_layered";

    TreeManager& manager = tree.AddComponent<TreeManager>();
    BoxCollider& trigger = tree.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.center = {0.0f, 1.6f, 0.0f};
    trigger.size = {1.0f, 2.4f, 1.0f};
    manager.treeRB = body;

    // Knocked off in this order: the lowest branches first, the top last.
    const Vector3 parts[] = {
        {-0.75f, 2.6f, 0.0f}, {0.75f, 2.9f, 0.0f}, {-0.6f, 3.9f, -0.2f}, {0.65f, 4.1f, -0.2f}, {0.0f, 4.9f, 0.0f}};
    for (int i = 0; i < Keys::TreePartsCount; ++i) {
        GameObject& part = AddShape(scene, "TreePart" + std::to_string(i + 1), &trunk.transform(), parts[i],
                                    MeshShape::Kind::Sphere, i % 2 == 0 ? LeavesLight : Leaves, {0.9f, 0.8f, 0.9f});
        part.GetComponent<MeshShape>()->model = "leaf_clump";
        manager.firstStepTreeParts.push_back(part);
    }

    manager.failTriggers.leftTrigger = disks.leftFailTrigger;
    manager.failTriggers.rightTrigger = disks.rightFailTrigger;
    manager.failTriggers.offsetFromChopTrigger = disks.failTriggerOffset;

    GameObject& chips = scene.CreateGameObject("WoodChips");
    chips.transform().SetPosition(TrunkPosition);
    ParticleSystem& particles = chips.AddComponent<ParticleSystem>();
    particles.startSize = 0.08f;
    particles.startSpeed = 3.0f;
    particles.startLifetime = 0.6f;
    particles.duration = 0.3f;
    particles.burstCount = 24;
    particles.gravityModifier = 1.0f;
    particles.coneAngle = 60.0f;
    particles.randomSeed = 11;
    manager.hitParticle.particleSystem = particles;
    manager.hitParticle.color = Color{0.85f, 0.65f, 0.4f, 1.0f};
}

// ---- scenery ----

PrefabRef BackgroundTree(const std::string& name, const Vector3& at, float height, const Color& leaves) {
    return MakePrefab(name, [=](GameObject& root) {
        root.transform().SetLocalPosition(at);
        Scene& scene = root.scene();
        AddShape(scene, "Stem", &root.transform(), {0.0f, height * 0.3f, 0.0f}, MeshShape::Kind::Cylinder, Bark,
                 {0.4f, height * 0.6f, 0.4f}).GetComponent<MeshShape>()->model = "trunk";
        AddShape(scene, "Top", &root.transform(), {0.0f, height * 0.75f, 0.0f}, MeshShape::Kind::Sphere, leaves,
                 {height * 0.45f, height * 0.55f, height * 0.45f}).GetComponent<MeshShape>()->model = "crown_layered";
    });
}

PrefabRef Decoration(const std::string& name, std::vector<std::pair<Vector3, Color>> pieces, MeshShape::Kind kind,
                     const Vector3& size, const std::string& model = "") {
    return MakePrefab(name, [=](GameObject& root) {
        int i = 0;
        for (const auto& [at, color] : pieces) {
            AddShape(root.scene(), name + std::to_string(++i), &root.transform(), at, kind, color, size)
                .GetComponent<MeshShape>()->model = model;
        }
    });
}

void AddScenery(Scene& scene) {
    GameObject& ground = scene.CreateGameObject("Ground");
    ground.transform().SetLocalScale({20.0f, 1.0f, 20.0f});
    ground.AddComponent<MeshShape>(MeshShape::Kind::Plane, Color{0.35f, 0.6f, 0.25f, 1.0f});
    // A wide floor a little below the picture and below the chopping ground the disk phase
    // brings along: the falling tree lands on it, swept pieces come to rest on it (instead of
    // falling for ever), and no piece ever rests on two grounds at once.
    GameObject& floor = scene.CreateGameObject("Floor");
    floor.transform().SetPosition({0.0f, -0.5f - FloorBelowPicture, 0.0f});
    floor.AddComponent<BoxCollider>().size = {FloorSize, 1.0f, FloorSize};

    EnvironmentSwitcher& switcher = scene.CreateGameObject("EnvironmentSwitcher").AddComponent<EnvironmentSwitcher>();
    switcher.TreesPrefabs = {
        BackgroundTree("Birches", {-3.5f, 0.0f, 10.0f}, 5.0f, Color{0.45f, 0.7f, 0.3f, 1.0f}),
        BackgroundTree("Oak", {3.4f, 0.0f, 10.5f}, 5.5f, Color{0.15f, 0.45f, 0.15f, 1.0f}),
        BackgroundTree("Autumn", {-2.8f, 0.0f, 11.0f}, 4.5f, Color{0.85f, 0.45f, 0.1f, 1.0f}),
    };
    switcher.DecorationsPrefabs = {
        Decoration(
            "Rocks",
            {{{3.6f, 0.2f, 1.5f}, {0.55f, 0.55f, 0.58f, 1.0f}}, {{4.0f, 0.15f, 2.5f}, {0.5f, 0.5f, 0.52f, 1.0f}}},
            MeshShape::Kind::Sphere, {0.6f, 0.4f, 0.6f}, "rock"),
        Decoration(
            "Bushes",
            {{{-3.6f, 0.35f, 1.0f}, {0.25f, 0.5f, 0.2f, 1.0f}}, {{3.8f, 0.35f, 6.5f}, {0.3f, 0.55f, 0.2f, 1.0f}}},
            MeshShape::Kind::Sphere, {1.0f, 0.7f, 1.0f}, "bush"),
        Decoration("Fence",
                   {{{-2.5f, 0.4f, 7.5f}, {0.6f, 0.45f, 0.3f, 1.0f}},
                    {{-1.5f, 0.4f, 7.5f}, {0.6f, 0.45f, 0.3f, 1.0f}},
                    {{1.5f, 0.4f, 7.5f}, {0.6f, 0.45f, 0.3f, 1.0f}},
                    {{2.5f, 0.4f, 7.5f}, {0.6f, 0.45f, 0.3f, 1.0f}}},
                   MeshShape::Kind::Box, {0.12f, 0.8f, 0.12f}, "fence_post"),
    };

    // High in the sky, so they never come between the camera and the game.
    EnviroRandomizer& sky = scene.CreateGameObject("EnviroRandomizer").AddComponent<EnviroRandomizer>();
    const Color cloud{0.95f, 0.97f, 1.0f, 1.0f};
    sky.DecorationsPrefabs = {
        Decoration("Clouds", {{{-3.0f, 8.5f, 12.0f}, cloud}, {{2.5f, 9.5f, 14.0f}, cloud}}, MeshShape::Kind::Sphere,
                   {2.4f, 1.0f, 1.2f}, "cloud"),
        Decoration("Cloud", {{{0.5f, 9.0f, 13.0f}, cloud}}, MeshShape::Kind::Sphere, {3.2f, 1.2f, 1.5f}, "cloud"),
    };
}

}  // namespace

void BuildWoodCutScene(Scene& scene) {
    LevelFlowOptions options;
    options.caption = "Chop the tree!";
    options.title = "Wood Cut";
    options.stageCircles = true;
    const LevelFlowHandles flow = AddLevelFlow(scene, options);
    AddCameraStates(*flow.mainCamera);

    WoodCutStageManager& stages = scene.CreateGameObject("WoodCutStageManager").AddComponent<WoodCutStageManager>();
    SetUpStageCircles(stages, flow);

    const Hud hud = AddHud(scene);
    AddSlides(scene, hud, flow);
    const Ref<PlayerCutter> cutter = AddCutter(scene);
    AddUpgradePanel(scene, cutter, hud);

    WoodCutDiskPhaseInputs diskInputs;
    diskInputs.trunkPosition = TrunkPosition;
    const WoodCutDiskPhase disks = BuildWoodCutDiskPhase(scene, diskInputs);
    AddDiskPhaseArrival(scene, hud, flow, disks);
    AddTree(scene, disks);
    AddScenery(scene);

    // Just above the bar it speaks of; the first hit on the tree takes it away.
    const Ref<TreeHealthIndicator> health = hud.healthPanel->gameObject().GetComponent<TreeHealthIndicator>();
    AddFirstLevelHint(scene, flow.canvas->transform(), HintKeys::WoodCut, "Tap when the bar is in the middle", 740.0f,
                      [health] {
                          return health && health->fillBackground && health->fillBackground->fillAmount() < 1.0f;
                      });
}
