// Placeholder until the game lands: the level flow alone, won with the developer keys.
#include "scenes/LevelFlowScene.h"
#include "scenes/SceneBuilders.h"

void BuildWoodCutScene(Scene& scene) {
    LevelFlowOptions options;
    options.caption = "Chop the tree!";
    options.title = "WoodCut";
    AddLevelFlow(scene, options);
}
