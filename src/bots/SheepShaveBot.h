#pragma once

#include "bots/Bot.h"

#include <memory>

// Plays "SheepShave" as a player would: keeps a finger on the screen and sweeps it over the wool
// of the sheep at the shearing point, tuft by tuft on the side facing the camera, waits for the
// sheep's turn to bring the rest round, and touches the bare sheep once the wool is gone. On the
// win panel it taps "NextButton".
std::unique_ptr<Bot> MakeSheepShaveBot();
