#pragma once

#include "bots/Bot.h"

#include <memory>

// Plays the vegetable game as a player would: it presses on a vegetable, drags it to the basket
// of the same colour, lets go, and goes on until the garden is empty; then it taps the win
// panel's "NextButton".
std::unique_ptr<Bot> MakeGrowItBot();
