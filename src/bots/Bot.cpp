/*
 * Drives a bot's frame: scene check, reset after a load, then play.
 */
#include "bots/Bot.h"

#include "engine/scene/Scene.h"

void Bot::Think(Engine& engine, InputState& input) {
    if (!engine.HasScene()) {
        return;
    }
    playing = &engine;
    Scene& scene = engine.scene();
    const double now = engine.time().time;
    if (startedLoad != engine.SceneLoadCount()) {
        // Stored first, so a StartScene that throws is not rerun for this load.
        startedLoad = engine.SceneLoadCount();
        StartScene(scene, now);
    }
    Play(scene, now, input);
}
