#pragma once

// Every canvas's place in the stack, lowest first, in one table: a new canvas finds its place by
// what it must stand above and below. A higher order is drawn on top and takes presses first; among
// equal orders the canvas activated later wins (Canvas.h).
namespace SortingOrders {
// A game's own bars (wood cutting's health and force): under the level's canvas, so its panels
// cover the game.
inline constexpr int GameHud = -1;
// The level's canvas and the menu's: the buttons, a game's own items, the hints.
inline constexpr int Level = 0;
// The win and lose panels, above everything of the level (a game's items on the level's canvas,
// Grow It's bar, Drop It's "+1").
inline constexpr int LevelEnd = 1;
// Wood cutting's upgrade strip: the level end's order, made later, so it stays usable over the win
// panel's shade between levels; it is for spending what that panel paid.
inline constexpr int Upgrades = 1;
// The balance, above the level's end; the coins flying to it above that.
inline constexpr int Coins = 2;
inline constexpr int CoinFlight = 3;
// The notice that progress could not be saved: over the level and its end, so no panel of the level
// hides it.
inline constexpr int SaveNotice = 1000;
// The consent question: over every panel of the scene, under an advertisement.
inline constexpr int Consent = 20000;
// The advertisement on screen: over the game and the consent question.
inline constexpr int Advertisement = 30000;
// The pause panel: over everything, ads included.
inline constexpr int PausePanel = 31000;
// The settings panel, opened from the pause panel, over it.
inline constexpr int SettingsPanel = 31500;
// The notice that a reset was done: above every panel; it takes no presses.
inline constexpr int ResetNotice = 32500;
}  // namespace SortingOrders
