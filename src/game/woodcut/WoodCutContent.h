#pragma once

// Names what wood cutting brings before a scene is built: the trees' physics layer, its
// picture on the menu's button and its models, its entry in the game catalogue, its sounds and
// its tune.
void RegisterWoodCutContent();
