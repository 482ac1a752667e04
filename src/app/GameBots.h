#pragma once

// Registers the autoplayer of every game scene with BotRegistry ("WoodCut", "SheepShave",
// "DropIt", "GrowIt"). Scenes without one (the menu) get the generic bot from the runner.
void RegisterGameBots();
