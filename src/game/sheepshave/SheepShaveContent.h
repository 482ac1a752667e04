#pragma once

// Names what sheep shearing brings before a scene is built: the wool's and the sheep's physics
// layers, its picture on the menu's button and its models, its entry in the game catalogue, its
// sounds and its tune.
void RegisterSheepShaveContent();
