#pragma once

#include "bots/Bot.h"

#include <memory>

// Plays a wood-cut level as a player would: in the tree phase it taps when the bar's shown damage
// is near its maximum; in the disk phase it taps when the axe's blade is about to be over the
// guide line of the live cut; at the end it taps the win panel's "NextButton".
std::unique_ptr<Bot> MakeWoodCutBot();
