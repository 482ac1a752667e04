#pragma once

#include <string>

// Names the whole game agrees on: store keys, the ground's name, the throw threshold. The store
// keys stay in the WoodCut namespace where they began: every game reads the same balance and
// level, and saved files hold these names.
namespace GameConstants {
// The object a thrown fruit lands on.
inline const std::string NameGround = "Ground";
// Integer key of the level counter.
// Contract: docs/CONTRACT.md (store keys).
inline const std::string PrefsCurrentLevel = "currentLevel";
// Shortest drag, in world units, that counts as a throw.
inline constexpr float TouchEdge = 0.3f;

namespace WoodCut {
// Contract: docs/CONTRACT.md (store keys, and the namespace they sit in).
namespace Constants {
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
}  // namespace Constants
}  // namespace WoodCut
}  // namespace GameConstants
