#pragma once

// The coins of the whole game: the starting balance and what a level pays. Single precision: the
// rewards are computed in float, and a double literal here would change the numbers players see.
namespace GameParameters {
inline constexpr float PlayerDefaultMoney = 0.0f;
// Base coins of a won level, multiplied by the level number.
inline constexpr float MoneyWinReward = 15.0f;
// Share of the win reward paid for a lost level (9 coins at level 1).
inline constexpr float MoneyLoseRewardRate = 0.6f;
}  // namespace GameParameters
