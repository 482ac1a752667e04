#pragma once

// Balancing of the game: the cutter's starting values and how upgrades grow them, and the coin
// rewards of a level. Single precision throughout: the rewards and upgrade steps are computed in
// float, and a double literal here would change the numbers players see.
namespace GameParameters {
inline constexpr float PlayerDefaultPower = 40.0f;
inline constexpr float PlayerDefaultPowerCost = 10.0f;
// Below this a stored power cannot fell a tree (a hit deals its whole-number part): the cutter
// starts again from the default.
inline constexpr float PlayerMinimumChoppingPower = 2.0f;
// Factor applied to the power by one power upgrade.
inline constexpr float PlayerPowerIncreaseRate = 1.2f;
// Factor applied to the power cost by one power upgrade.
inline constexpr float PlayerPowerCostIncreaseRate = 1.5f;
inline constexpr float PlayerDefaultBonus = 0.1f;
inline constexpr float PlayerDefaultBonusCost = 10.0f;
// Added to the bonus by one bonus upgrade.
inline constexpr float PlayerBonusIncreaseRate = 0.3f;
// Share of itself added to the bonus cost by one bonus upgrade.
inline constexpr float PlayerBonusCostIncreaseRate = 0.3f;
inline constexpr float PlayerDefaultMoney = 0.0f;
// Base coins of a won level, multiplied by the level number.
inline constexpr float MoneyWinReward = 15.0f;
// Share of the win reward paid for a lost level (9 coins at level 1).
inline constexpr float MoneyLoseRewardRate = 0.6f;
}  // namespace GameParameters
