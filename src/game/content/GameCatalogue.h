#pragma once

#include "core/registry/Registry.h"
#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <vector>

// The games the menu offers and the win panel's next button moves between, each registered by
// the game itself from its content registration, in the order the games are registered.

// A game's wide button on the menu: its label, its picture (a sprite name in the icon table) and
// the colours of the button and of the picture.
struct MenuButton {
    std::string label;
    std::string icon;
    Color colour;
    Color iconColour = Color::white();
};

struct GameEntry {
    std::string scene;
    // None for a game the menu does not open (one reached only by playing on from another).
    std::optional<MenuButton> menuButton;
    // Whether the next button leads into this game and on from it.
    bool inNextLevelCircle = true;
};

// Adds `entry` after the games before it; a scene registered again takes its old place.
void RegisterGame(GameEntry entry);

const std::vector<GameEntry>& GameCatalogue();

// The scene the next button loads from `activeScene`: the next game of the circle after it, the
// first after the last, and the first from a scene outside the circle (the menu). With no game
// in the circle it stays where it is.
std::string NextGameInCircle(const std::string& activeScene);

// The catalogue as it is now comes back when the returned scope ends.
[[nodiscard]] RegistryScope KeepGameCatalogue();
