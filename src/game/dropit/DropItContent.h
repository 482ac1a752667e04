#pragma once

// Names what the fruit game brings before a scene is built: the fruit's physics layer, its
// picture on the menu's button and its models, its entry in the game catalogue, its sounds and
// its tune.
void RegisterDropItContent();
