// Placeholder until the game lands: the level flow alone, won with the developer keys.
#include "scenes/LevelFlowScene.h"
#include "scenes/SceneBuilders.h"

void BuildDropItScene(Scene& scene) {
    LevelFlowOptions options;
    options.caption = "Throw the fruit!";
    options.title = "DropIt";
    AddLevelFlow(scene, options);
}
