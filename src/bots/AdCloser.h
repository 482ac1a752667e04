#pragma once

#include "engine/loop/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

// What a player does about ads, for the autoplay bots: while an advertisement covers the screen,
// wait for its close button and tap it; while the consent question is up, tap its
// non-personalised answer. Taps are a press, then a release on the next frame. Think returns
// true for every frame it claims (an ad or the question is up, or a tap of its own is under way):
// the game's bot then does nothing that frame. It reads only what is on screen, like the game's
// bots.
struct AdCloser {
    bool Think(Engine& engine, InputState& input);

private:
    bool Tap(InputState& input, const Vector2& point);
    bool releasePending = false;
    // The overlay on top at the last frame: a player answers only what has been on screen.
    Ref<Canvas> seen;
};
