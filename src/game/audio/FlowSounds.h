#pragma once

#include <string_view>

// The level flow's sounds, every game's: the button, the start caption, the win and lose
// stings, the coin count, the stage circles and the praise captions.
void RegisterFlowSounds();

// The praise caption's sound for StimulType's value (Good 1, Perfect 2, Insane 3).
std::string_view PraiseSound(int stimulType);
