#pragma once

#include "bots/Bot.h"

#include <memory>

// Plays the fruit game like a careful player: it looks which fruit waits on the post, finds the
// basket of that colour, works out the pull that lobs the fruit into it, and presses, pulls and
// releases. It throws one fruit at a time and taps "NextButton" once the level is won.
std::unique_ptr<Bot> MakeDropItBot();
