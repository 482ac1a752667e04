#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

#include <vector>

class Scene;
class Transform;
class PlayerAxe;
class WoodDisk;
class ChopTrigger;
class DotLine;
class Crosshair;
class WoodsCleaner;
class FailTriggerGate;
class LogReveal;

// What the wood-cut scene hands the disk phase.
struct WoodCutDiskPhaseInputs {
    // Everything below is created under this transform (null: at the scene's root).
    Transform* parent = nullptr;
    // The middle of the fallen trunk's axis, in world space. The trunk lies along world x, from
    // 3 units left of this point to 3 units right of it. The axe's sideways range is
    // bound x (bar value - 20) around world x = 0 (x = -3 .. 3 at power 40), so keep x at 0;
    // y is the height of the trunk's axis (its thickest disk has radius 0.5, so y = 0.5 lets it
    // rest on a ground at 0), z its depth. Keep it clear of the cutter's swing: the first chop
    // trigger is live from the scene's start.
    Vector3 trunkPosition{0.0f, 0.5f, 2.5f};
};

// The disk phase as built, for the scene (fail triggers, camera) and the bot (what it can see).
struct WoodCutDiskPhase {
    // In cutting order: the first one gets the first live chop trigger, each links to the next.
    std::vector<Ref<GameObject>> disks;
    std::vector<Ref<WoodDisk>> woodDisks;
    // Hides the disks' pictures (and the crosshair's marker) until the tree falls, then drops
    // them into place; the colliders are there all along.
    Ref<LogReveal> logReveal;
    // Every chop trigger object, disk by disk, left to right; only disks[0]'s first is active.
    std::vector<Ref<ChopTrigger>> chopTriggers;
    // The object that slides sideways with the bar (PlayerAxe on it); `axeModel` below it is
    // inactive until the tree falls and carries the animator ("Attack", "Fail", "GetWoodsAway").
    Ref<GameObject> axe;
    Ref<PlayerAxe> playerAxe;
    Ref<GameObject> axeModel;
    // The blade with its "Axe" trigger collider and the AxeTriggerController.
    Ref<GameObject> blade;
    // Two "FailTrigger" trigger boxes sized for these disks, parked out of the way. Give them
    // to TreeManager::failTriggers (leftTrigger, rightTrigger, offsetFromChopTrigger): the tree
    // moves them beside each newly live chop trigger.
    Ref<GameObject> leftFailTrigger;
    Ref<GameObject> rightFailTrigger;
    float failTriggerOffset = 0.0f;
    // Shuts the two fail triggers from each cut until the blade has risen clear of them.
    Ref<FailTriggerGate> failTriggerGate;
    // The guide line (active from the start, it subscribes when activated) and its dots.
    Ref<GameObject> dotLine;
    Ref<DotLine> dotLineComponent;
    // The marker under the axe and the component that places it.
    Ref<GameObject> crosshair;
    Ref<Crosshair> crosshairComponent;
    // The sweeper, its trigger collider disabled until a chop trigger goes live.
    Ref<GameObject> sweeper;
    Ref<WoodsCleaner> woodsCleaner;
};

// Builds the disks (four of them, each with five pieces and four chop triggers), the disk-phase
// axe, the guide line, the crosshair, the sweeper, a pair of fail triggers and an invisible floor
// ("ChoppingGround", top at the trunk's bottom) for the loose pieces to land on. Call it from the
// scene builder after the level flow; nothing here depends on the tree.
//
// What a player sees, for bots: the live cut is where the guide line ("DotLine") stands (the top
// of the cut); the axe strikes where it is when the tap comes, and its blade hits the cut when it
// is within about 0.17 units of it sideways. The axe trails its target by a few hundredths of a
// second while it follows the bar.
WoodCutDiskPhase BuildWoodCutDiskPhase(Scene& scene, const WoodCutDiskPhaseInputs& inputs);
