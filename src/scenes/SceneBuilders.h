#pragma once

class Scene;

// One builder per scene, in build order. Each game's builder starts with AddLevelFlow and then
// adds its game.
void BuildWoodCutScene(Scene& scene);
void BuildSheepShaveScene(Scene& scene);
void BuildDropItScene(Scene& scene);
void BuildGrowItScene(Scene& scene);
void BuildMenuScene(Scene& scene);
