// Placeholder until the game lands: the level flow alone, won with the developer keys.
#include "scenes/LevelFlowScene.h"
#include "scenes/SceneBuilders.h"

void BuildGrowItScene(Scene& scene) {
    LevelFlowOptions options;
    options.caption = "Grow the garden!";
    options.title = "GrowIt";
    AddLevelFlow(scene, options);
}
