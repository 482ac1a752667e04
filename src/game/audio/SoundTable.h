#pragma once

#include "engine/audio/SoundBank.h"

#include <string_view>
#include <vector>

// Every sound the game plays, one row each, made by the synthesiser at start-up. The names are
// what game code passes to Audio::Play and Audio::Loop; docs/AUDIO.md has the same table.
const std::vector<SoundDef>& GameSounds();

// The praise caption's sound for StimulType's value (Good 1, Perfect 2, Insane 3).
std::string_view PraiseSound(int stimulType);

// The catch sound of a catcher of fruit kind `fruitKind` (FruitType's value).
std::string_view CatchSound(int fruitKind);
