#pragma once

// Balancing of wood cutting: the cutter's starting values and how upgrades grow them (the coins
// are the whole game's: game/levelflow/MoneyParameters.h). Single precision throughout: the
// upgrade steps are computed in float, and a double literal here would change the numbers players
// see.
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
}  // namespace GameParameters
