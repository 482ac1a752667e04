#pragma once

#include "engine/animation/AnimatorHash.h"
#include "game/levelflow/GameConstants.h"

#include <string>

// Wood cutting's names: tags, pools and animator states, beside the names the whole game shares.
namespace GameConstants {
namespace WoodCut {
namespace Constants {
// Colliders that cut: the cutter's axe and the disk-phase axe.
inline const std::string TagAxe = "Axe";
// Loose pieces of the tree, and the disks.
inline const std::string TagTreePart = "TreePart";
// The two triggers beside the chop trigger to hit.
inline const std::string TagFailTrigger = "FailTrigger";
inline const std::string TagInsaneTrigger = "InsaneTrigger";

// Pool of the damage pop-ups.
inline const std::string PoolDamageText = "DamageText";
// Tree parts knocked off as the tree loses its hit points.
inline constexpr int TreePartsCount = 5;
// Trigger of the cutter's animator that starts a swing.
inline const std::string AnimatorStateAttack = "Attack";
}  // namespace Constants

// The state names behind AnimatorHashes, for the scene builders that make those states.
// Contract: docs/CONTRACT.md (the animators' hashes are made from these texts).
namespace AnimatorStateNames {
inline const std::string AxeAttack = "Attack";
inline const std::string AxeFail = "Fail";
inline const std::string AxeGetWoodAway = "GetWoodsAway";
inline const std::string CameraWoodsChopState = "WoodsChopState";
inline const std::string CameraPlayerDance = "PlayerDance";
inline const std::string CameraShake = "SimpleShake";
inline const std::string CutterDance = "Dance";
}  // namespace AnimatorStateNames

// The animators' hashes of those state names.
namespace AnimatorHashes {
inline constexpr int AxeAttack = AnimatorHash("Attack");
inline constexpr int AxeFail = AnimatorHash("Fail");
inline constexpr int AxeGetWoodAway = AnimatorHash("GetWoodsAway");
inline constexpr int CameraWoodsChopState = AnimatorHash("WoodsChopState");
inline constexpr int CameraPlayerDance = AnimatorHash("PlayerDance");
inline constexpr int CameraShake = AnimatorHash("SimpleShake");
inline constexpr int CutterDance = AnimatorHash("Dance");
}  // namespace AnimatorHashes
}  // namespace WoodCut
}  // namespace GameConstants
