#pragma once

#include "engine/loop/Engine.h"

class Scene;

// An autoplayer. With --autoplay the runner makes one for each scene it sees loaded (a restart
// of the same scene included) and calls Think at the start of every frame, after the input
// script and before the frame's input edges are built. A bot plays as a player does: it looks
// at what is on screen (object positions, UI rects, active panels) and pushes pointer and key
// events into `input`; it never calls game code. The input state lives on across scene loads
// and nobody lets go for a bot that is replaced: release what you press before the press can
// load a scene (a button clicks on release, so a tap is safe; a key held over a load stays
// held for the next bot). An exception out of Think stops the bot for the rest of the scene.
//
// Think opens the same way for every bot: nothing while there is no scene, and StartScene once
// for each scene the engine loads (by its load count, so a reload of the same scene starts
// afresh too), before that scene's first Play. A bot fills in those two.
class Bot {
public:
    virtual ~Bot() = default;
    void Think(Engine& engine, InputState& input);

protected:
    // `now` is the game time of the frame.
    virtual void StartScene(Scene& scene, double now) = 0;
    virtual void Play(Scene& scene, double now, InputState& input) = 0;
    // The engine being played, during StartScene and Play.
    Engine& engine() const { return *playing; }

private:
    Engine* playing = nullptr;
    long long startedLoad = -1;  // the engine's scene load count at the last StartScene
};
