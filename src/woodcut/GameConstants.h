#pragma once

#include "platform/animation/AnimatorHash.h"

#include <string>

// Names the game and its scenes agree on: tags, object names, store keys and animator states.
// Strings are std::string so they go straight into the store, tag comparisons and lookups.
namespace GameConstants {
// The object a thrown fruit lands on.
inline const std::string NameGround = "Ground";
// Integer key of the level counter.
inline const std::string PrefsCurrentLevel = "currentLevel";
// Shortest drag, in world units, that counts as a throw.
inline constexpr float TouchEdge = 0.3f;

namespace WoodCut {
namespace Constants {
// Colliders that cut: the cutter's axe and the disk-phase axe.
inline const std::string TagAxe = "Axe";
// Loose pieces of the tree, and the disks.
inline const std::string TagTreePart = "TreePart";
// The two triggers beside the chop trigger to hit.
inline const std::string TagFailTrigger = "FailTrigger";
inline const std::string TagInsaneTrigger = "InsaneTrigger";

// Float keys of the cutter's progression.
inline const std::string PrefsPower = "Power";
inline const std::string PrefsPowerCost = "PowerCost";
inline const std::string PrefsBonus = "Bonus";
inline const std::string PrefsBonusCost = "BonusCost";
// Float key of the coin balance.
inline const std::string PrefsMoney = "Money";
// Integer key of the level counter.
inline const std::string PrefsCurrentLevel = "currentLevel";
// Old keys that nothing reads any more; only the developer resets delete them.
inline const std::string PrefsEnemyPower = "EnemyPower";
inline const std::string PrefsTreeHp = "TreeHp";

// Pool of the damage pop-ups.
inline const std::string PoolDamageText = "DamageText";
// Tree parts knocked off as the tree loses its hit points.
inline constexpr int TreePartsCount = 5;
// Trigger of the cutter's animator that starts a swing.
inline const std::string AnimatorStateAttack = "Attack";
}  // namespace Constants

// The state names behind AnimatorHashes, for the scene builders that make those states.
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
