// Placeholder until the game lands: the level flow alone, won with the developer keys.
#include "scenes/LevelFlowScene.h"
#include "scenes/SceneBuilders.h"

void BuildSheepShaveScene(Scene& scene) {
    LevelFlowOptions options;
    options.caption = "Shear the sheep!";
    options.title = "SheepShave";
    AddLevelFlow(scene, options);
}
