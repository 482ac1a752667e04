#include "scenes/WoodCutDiskPhase.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "game/woodcut/AxeTriggerController.h"
#include "game/woodcut/ChopTrigger.h"
#include "game/woodcut/Crosshair.h"
#include "game/woodcut/DotLine.h"
#include "game/woodcut/FailTriggerGate.h"
#include "game/woodcut/GameConstants.h"
#include "game/woodcut/LogReveal.h"
#include "game/woodcut/PlayerAxe.h"
#include "game/woodcut/WoodDisk.h"
#include "game/woodcut/WoodsCleaner.h"

#include <memory>
#include <string>

namespace Keys = GameConstants::WoodCut::Constants;
namespace States = GameConstants::WoodCut::AnimatorStateNames;

namespace {
// The trunk: four disks side by side along x, cut from left to right. Each disk is a little
// thinner than the one before it (the tree narrows toward its top), by as much as the axe comes
// down after each disk.
constexpr int DiskCount = 4;
constexpr int PiecesPerDisk = 5;
constexpr float PieceWidth = 0.3f;
constexpr float DiskWidth = PieceWidth * static_cast<float>(PiecesPerDisk);
constexpr float TrunkHalfLength = DiskWidth * static_cast<float>(DiskCount) * 0.5f;
constexpr float FirstRadius = 0.5f;
constexpr float RadiusStep = 0.04f;
// Only one chop trigger is live at a time, so it may be nearly as wide as the gap between cuts.
constexpr float ChopTriggerWidth = 0.26f;
constexpr float ChopTriggerDepth = 0.3f;
// A thin "InsaneTrigger" in the middle of each cut, standing a little proud of the wood, so a
// dead-centre strike meets it just before the cut.
constexpr float InsaneWidth = 0.05f;
constexpr float InsaneHeight = 0.12f;
// The fail triggers flank the live cut; a strike off by more than this misses.
constexpr float FailTriggerOffset = 0.4f;
constexpr float FailTriggerWidth = 0.4f;
constexpr float FailTriggerHeight = 0.2f;
// Cut ends sit just in front of the trunk (toward the camera, at -z) so the guide line shows.
constexpr float CutMarkerInset = 0.03f;
// The first live trigger when the tree falls: the second cut of the first disk.
constexpr int FirstLiveCut = 1;

// The axe: its sideways reach at power 40 is bound x 20 = 3 units, the trunk's half length.
constexpr float AxeBound = 0.15f;
// Height of the axe's pivot above the first disk's top.
constexpr float AxeHover = 0.6f;
constexpr float BladeDrop = 0.3f;  // blade below the pivot
constexpr float BladeWidth = 0.08f;
constexpr float StrikeDepth = 0.6f;  // how far the swing takes the pivot down
constexpr float SweepReach = 1.0f;   // sideways reach of the sweep after a disk

// The log's pictures drop into place while the tree falls: they start once it is well on its
// way down and land as the fallen tree goes away (1 s after the fall begins).
constexpr float LogRevealDelay = 0.5f;
constexpr float LogDropHeight = 1.2f;
constexpr float LogDropSeconds = 0.45f;

constexpr int DotCount = 12;
constexpr float StepBtwnDots = 0.1f;

const Color BarkLight{0.72f, 0.52f, 0.3f, 1.0f};
const Color BarkDark{0.55f, 0.36f, 0.18f, 1.0f};
const Color AxeHead{0.45f, 0.47f, 0.5f, 1.0f};
const Color AxeEdge{0.85f, 0.87f, 0.9f, 1.0f};
const Color AxeHandle{0.4f, 0.25f, 0.1f, 1.0f};
const Color DotColor{1.0f, 0.95f, 0.2f, 1.0f};
const Color MarkerColor{1.0f, 0.15f, 0.15f, 1.0f};

GameObject& Make(Scene& scene, const std::string& name, Transform* parent, const Vector3& worldPosition) {
    GameObject& g = scene.CreateGameObject(name, parent);
    g.transform().SetPosition(worldPosition);
    return g;
}

GameObject& MakeLocal(Scene& scene, const std::string& name, Transform& parent, const Vector3& localPosition) {
    GameObject& g = scene.CreateGameObject(name, &parent);
    g.transform().SetLocalPosition(localPosition);
    return g;
}

BoxCollider& AddBox(GameObject& g, const Vector3& size, const Vector3& center, bool trigger) {
    BoxCollider& box = g.AddComponent<BoxCollider>();
    box.size = size;
    box.center = center;
    box.isTrigger = trigger;
    return box;
}

float RadiusOf(int disk) { return FirstRadius - RadiusStep * static_cast<float>(disk); }

// The swing, the bounce off a fail trigger and the sweep after a disk, all on the axe model's
// own placement (the PlayerAxe object above it does the sideways following).
std::shared_ptr<AnimatorController> MakeAxeController() {
    auto attack = std::make_shared<AnimationClip>();
    attack->name = States::AxeAttack;
    attack->AddCurve("", ClipProperty::LocalPosition,
                     {{0.0f, {0.0f, 0.0f, 0.0f}},
                      {0.1f, {0.0f, 0.2f, 0.0f}},
                      {0.28f, {0.0f, -StrikeDepth, 0.0f}},
                      {0.5f, {0.0f, -StrikeDepth, 0.0f}},
                      {0.85f, {0.0f, 0.0f, 0.0f}}});

    auto fail = std::make_shared<AnimationClip>();
    fail->name = States::AxeFail;
    fail->AddCurve("", ClipProperty::LocalPosition,
                   {{0.0f, {0.0f, -0.25f, 0.0f}}, {0.15f, {0.0f, 0.25f, 0.0f}}, {0.45f, {0.0f, 0.0f, 0.0f}}});
    fail->AddCurve("", ClipProperty::LocalEulerAngles,
                   {{0.0f, {0.0f, 0.0f, 0.0f}},
                    {0.1f, {0.0f, 0.0f, 10.0f}},
                    {0.2f, {0.0f, 0.0f, -10.0f}},
                    {0.3f, {0.0f, 0.0f, 0.0f}}});

    // Low through the finished disk, left to right: the blade knocks its loose pieces away.
    const float low = BladeDrop - FirstRadius - AxeHover + 0.05f;  // the blade at mid-trunk
    auto sweep = std::make_shared<AnimationClip>();
    sweep->name = States::AxeGetWoodAway;
    sweep->AddCurve("", ClipProperty::LocalPosition,
                    {{0.0f, {0.0f, 0.0f, 0.0f}},
                     {0.15f, {-SweepReach, 0.15f, 0.0f}},
                     {0.35f, {-SweepReach, low, 0.0f}},
                     {0.75f, {SweepReach, low, 0.0f}},
                     {1.0f, {0.0f, 0.0f, 0.0f}}});

    auto controller = std::make_shared<AnimatorController>();
    controller->states = {
        {"Idle", 1.0f, true, nullptr, ""},
        {States::AxeAttack, 0.0f, false, attack, "Idle"},
        {States::AxeFail, 0.0f, false, fail, "Idle"},
        {States::AxeGetWoodAway, 0.0f, false, sweep, "Idle"},
    };
    controller->defaultState = "Idle";
    return controller;
}

void BuildDisks(Scene& scene, const Vector3& trunk, Transform& root, WoodCutDiskPhase& out) {
    GameObject& holder = Make(scene, "WoodDisks", &root, trunk);
    LogReveal& reveal = holder.AddComponent<LogReveal>();
    reveal.delay = LogRevealDelay;
    reveal.dropHeight = LogDropHeight;
    reveal.dropSeconds = LogDropSeconds;
    out.logReveal = &reveal;
    for (int i = 0; i < DiskCount; ++i) {
        const float r = RadiusOf(i);
        const float left = trunk.x - TrunkHalfLength + DiskWidth * static_cast<float>(i);
        GameObject& diskObject =
            Make(scene, "WoodDisk_" + std::to_string(i), &holder.transform(), {left + DiskWidth * 0.5f, trunk.y, trunk.z});
        WoodDisk& disk = diskObject.AddComponent<WoodDisk>();

        std::vector<Ref<GameObject>> pieces;
        for (int j = 0; j < PiecesPerDisk; ++j) {
            const float x = left + PieceWidth * (static_cast<float>(j) + 0.5f);
            GameObject& piece =
                Make(scene, "Piece_" + std::to_string(i) + "_" + std::to_string(j), &diskObject.transform(), {x, trunk.y, trunk.z});
            piece.tag = Keys::TagTreePart;
            Rigidbody& body = piece.AddComponent<Rigidbody>();
            body.SetIsKinematic(true);
            body.SetMass(0.5f);
            AddBox(piece, {PieceWidth, 2.0f * r, 2.0f * r}, Vector3::zero(), false);
            // The log's round: a cylinder turned to lie along x.
            GameObject& wood = MakeLocal(scene, "Wood", piece.transform(), Vector3::zero());
            wood.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
            wood.AddComponent<MeshShape>(MeshShape::Kind::Cylinder, (i + j) % 2 == 0 ? BarkLight : BarkDark,
                                         Vector3{2.0f * r, PieceWidth * 0.96f, 2.0f * r})
                .model = "log_piece";
            reveal.pictures.emplace_back(wood);
            pieces.emplace_back(piece);
        }

        for (int k = 0; k < PiecesPerDisk - 1; ++k) {
            const float x = left + PieceWidth * static_cast<float>(k + 1);
            // A child of the piece on its left, so it is two levels below the disk.
            GameObject& cut = Make(scene, "ChopTrigger_" + std::to_string(i) + "_" + std::to_string(k),
                                   &pieces[static_cast<size_t>(k)]->transform(), {x, trunk.y + r, trunk.z});
            ChopTrigger& trigger = cut.AddComponent<ChopTrigger>();
            BoxCollider& box =
                AddBox(cut, {ChopTriggerWidth, ChopTriggerDepth, 2.0f * r}, {0.0f, -ChopTriggerDepth * 0.5f, 0.0f}, true);
            MakeLocal(scene, "CutStart", cut.transform(), {0.0f, 0.0f, -r - CutMarkerInset});
            MakeLocal(scene, "CutEnd", cut.transform(), {0.0f, -2.0f * r, -r - CutMarkerInset});
            GameObject& insane = MakeLocal(scene, "InsaneTrigger", cut.transform(), Vector3::zero());
            insane.tag = Keys::TagInsaneTrigger;
            AddBox(insane, {InsaneWidth, InsaneHeight, 2.0f * r}, {0.0f, InsaneHeight * 0.5f, 0.0f}, true);

            for (int j = 0; j <= k; ++j) {
                trigger.leftParts.push_back(pieces[static_cast<size_t>(j)]);
            }
            for (int j = k + 1; j < PiecesPerDisk; ++j) {
                trigger.rightParts.push_back(pieces[static_cast<size_t>(j)]);
            }
            const bool live = i == 0 && k == FirstLiveCut;
            box.SetEnabled(live);
            cut.SetActive(live);
            disk.chopTriggers.emplace_back(trigger);
            out.chopTriggers.emplace_back(trigger);
        }
        if (!out.woodDisks.empty()) {
            out.woodDisks.back()->nextDisk = &disk;
        }
        out.disks.emplace_back(diskObject);
        out.woodDisks.emplace_back(disk);
    }
}

void BuildFailTriggers(Scene& scene, const Vector3& firstCut, Transform& root, WoodCutDiskPhase& out) {
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& fail = Make(scene, side < 0.0f ? "LeftFailTrigger" : "RightFailTrigger", &root,
                                firstCut + Vector3::right() * (side * FailTriggerOffset));
        fail.tag = Keys::TagFailTrigger;
        // Standing a little above the wood, so a strike off the cut meets it on the way down.
        AddBox(fail, {FailTriggerWidth, FailTriggerHeight, 1.0f}, {0.0f, FailTriggerHeight * 0.25f, 0.0f}, true);
        (side < 0.0f ? out.leftFailTrigger : out.rightFailTrigger) = &fail;
    }
    out.failTriggerOffset = FailTriggerOffset;
}

void BuildAxe(Scene& scene, const Vector3& trunk, Transform& root, WoodCutDiskPhase& out) {
    GameObject& axeObject = Make(scene, "PlayerAxe", &root, {0.0f, trunk.y + FirstRadius + AxeHover, trunk.z});
    PlayerAxe& playerAxe = axeObject.AddComponent<PlayerAxe>();

    GameObject& model = MakeLocal(scene, "AxeModel", axeObject.transform(), Vector3::zero());
    Animator& animator = model.AddComponent<Animator>(MakeAxeController());
    MakeLocal(scene, "Handle", model.transform(), {0.0f, 0.35f, 0.0f})
        .AddComponent<MeshShape>(MeshShape::Kind::Cylinder, AxeHandle, Vector3{0.09f, 1.1f, 0.09f});
    MakeLocal(scene, "Head", model.transform(), {0.0f, -0.14f, 0.0f})
        .AddComponent<MeshShape>(MeshShape::Kind::Box, AxeHead, Vector3{0.46f, 0.32f, 0.1f})
        .model = "axe_block";
    GameObject& blade = MakeLocal(scene, "Blade", model.transform(), {0.0f, -BladeDrop, 0.0f});
    blade.tag = Keys::TagAxe;
    blade.AddComponent<MeshShape>(MeshShape::Kind::Box, AxeEdge, Vector3{0.48f, 0.06f, 0.11f});
    AddBox(blade, {BladeWidth, 0.1f, 0.5f}, Vector3::zero(), true);
    blade.AddComponent<AxeTriggerController>().axe = &playerAxe;
    model.SetActive(false);

    playerAxe.axeAnimator = &animator;
    playerAxe.bound = AxeBound;
    playerAxe.axe = &model;

    // The crosshair casts from just under the resting blade, so it marks where a strike lands.
    GameObject& caster = MakeLocal(scene, "CrosshairCaster", axeObject.transform(), {0.0f, -BladeDrop - 0.08f, 0.0f});
    GameObject& marker = Make(scene, "CrosshairMarker", &root, {0.0f, trunk.y + FirstRadius, trunk.z});
    marker.AddComponent<MeshShape>(MeshShape::Kind::Cylinder, MarkerColor, Vector3{0.24f, 0.01f, 0.24f});
    Crosshair& crosshair = caster.AddComponent<Crosshair>();
    crosshair.caster = &caster;
    crosshair.crosshair = &marker;

    out.axe = &axeObject;
    out.playerAxe = &playerAxe;
    out.axeModel = &model;
    out.blade = &blade;
    out.crosshair = &marker;
    // The marker belongs to the log: hidden with it until the log has landed.
    if (out.logReveal) {
        out.logReveal->afterDrop.emplace_back(marker);
    }
    out.crosshairComponent = &crosshair;
}

// Keeps the fail triggers shut from a cut until the blade is back above them.
void BuildFailTriggerGate(Scene& scene, Transform& root, WoodCutDiskPhase& out) {
    FailTriggerGate& gate = scene.CreateGameObject("FailTriggerGate", &root).AddComponent<FailTriggerGate>();
    gate.blade = out.blade->GetComponent<Collider>();
    gate.axe = out.playerAxe;
    gate.failTriggers = {out.leftFailTrigger->GetComponent<Collider>(), out.rightFailTrigger->GetComponent<Collider>()};
    out.failTriggerGate = &gate;
}

void BuildDotLine(Scene& scene, const Vector3& firstCut, Transform& root, WoodCutDiskPhase& out) {
    GameObject& lineObject = Make(scene, "DotLine", &root, firstCut);
    DotLine& line = lineObject.AddComponent<DotLine>();
    line.stepBtwnDots = StepBtwnDots;
    for (int k = 0; k < DotCount; ++k) {
        GameObject& dot = MakeLocal(scene, "Dot_" + std::to_string(k), lineObject.transform(), Vector3::zero());
        // Forward points down the cut: dots are laid from its top toward its bottom.
        dot.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        dot.AddComponent<MeshShape>(MeshShape::Kind::Sphere, DotColor, Vector3{0.08f, 0.08f, 0.08f});
        dot.SetActive(false);
        line.dots.emplace_back(dot);
    }
    out.dotLine = &lineObject;
    out.dotLineComponent = &line;
}

void BuildSweeper(Scene& scene, const Vector3& trunk, Transform& root, WoodCutDiskPhase& out) {
    GameObject& sweeperObject = Make(scene, "WoodsCleaner", &root, {trunk.x, trunk.y + FirstRadius, trunk.z});
    // From a little above the cut down to the ground, along the whole trunk and past its ends.
    BoxCollider& volume = AddBox(sweeperObject, {2.0f * TrunkHalfLength + 1.0f, 1.4f, 1.4f}, {0.0f, -0.5f, 0.0f}, true);
    volume.SetEnabled(false);
    out.sweeper = &sweeperObject;
    out.woodsCleaner = &sweeperObject.AddComponent<WoodsCleaner>();
}
}  // namespace

WoodCutDiskPhase BuildWoodCutDiskPhase(Scene& scene, const WoodCutDiskPhaseInputs& inputs) {
    WoodCutDiskPhase out;
    const Vector3 trunk = inputs.trunkPosition;
    GameObject& root = scene.CreateGameObject("DiskPhase", inputs.parent);
    Transform& r = root.transform();

    BuildDisks(scene, trunk, r, out);
    const Vector3 firstCut = out.chopTriggers[static_cast<size_t>(FirstLiveCut)]->transform().position();
    BuildFailTriggers(scene, firstCut, r, out);
    BuildAxe(scene, trunk, r, out);
    BuildFailTriggerGate(scene, r, out);
    BuildDotLine(scene, firstCut, r, out);
    BuildSweeper(scene, trunk, r, out);

    // The loose pieces fly far when knocked; they need something to land on wherever they go,
    // and the scene's ground may be only a picture.
    GameObject& bed = Make(scene, "ChoppingGround", &r, {trunk.x, trunk.y - FirstRadius - 0.1f, trunk.z});
    AddBox(bed, {200.0f, 0.2f, 200.0f}, Vector3::zero(), false);
    return out;
}
