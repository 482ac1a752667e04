/*
 * Hands the engine each scene's name and builder function; call order sets the index, so a scene
 * inserted earlier shifts those after it.
 */
#include "scenes/BuildOrder.h"

#include "engine/loop/Engine.h"
#include "scenes/SceneBuilders.h"

void RegisterGameScenes(Engine& engine) {
    engine.AddScene("WoodCut", BuildWoodCutScene);
    engine.AddScene("SheepShave", BuildSheepShaveScene);
    engine.AddScene("DropIt", BuildDropItScene);
    engine.AddScene("GrowIt", BuildGrowItScene);
    engine.AddScene("Menu", BuildMenuScene);
}
