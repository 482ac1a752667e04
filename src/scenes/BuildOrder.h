#pragma once

class Engine;

// Registers the scenes in build order: "WoodCut" 0, "SheepShave" 1, "DropIt" 2, "GrowIt" 3 (the
// four games, which the next-level button cycles through), then "Menu" 4, where the game starts.
// Contract: docs/CONTRACT.md (scenes).
void RegisterGameScenes(Engine& engine);
