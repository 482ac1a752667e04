#pragma once

#include <string_view>

// Fruit throwing's sounds: the pull and the throw, each catcher's catch and a fruit breaking.
void RegisterDropItSounds();

// The catch sound of a catcher of fruit kind `fruitKind` (FruitType's value).
std::string_view CatchSound(int fruitKind);
