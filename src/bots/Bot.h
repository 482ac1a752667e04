#pragma once

#include "platform/loop/Engine.h"

// An autoplayer. With --autoplay the runner makes one for each scene it sees loaded (a restart
// of the same scene included) and calls Think at the start of every frame, after the input
// script and before the frame's input edges are built. A bot plays as a player does: it looks
// at what is on screen (object positions, UI rects, active panels) and pushes pointer and key
// events into `input`; it never calls game code. The input state lives on across scene loads
// and nobody lets go for a bot that is replaced: release what you press before the press can
// load a scene (a button clicks on release, so a tap is safe; a key held over a load stays
// held for the next bot). An exception out of Think stops the bot for the rest of the scene.
class Bot {
public:
    virtual ~Bot() = default;
    virtual void Think(Engine& engine, InputState& input) = 0;
};
