#pragma once

#include "bots/Bot.h"

#include <memory>

// Plays any scene through the level flow alone: in a game scene it waits for the start caption,
// wins with the developer key A and taps the win panel's "NextButton"; in the menu it taps
// "WoodCut". For scenes without a bot of their own, and for the placeholder games.
std::unique_ptr<Bot> MakeGenericBot();
