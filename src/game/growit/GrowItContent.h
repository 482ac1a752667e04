#pragma once

// Names what the garden game brings before a scene is built: the vegetables' physics layer, its
// models, its entry in the game catalogue (in the next-level circle, with no menu button), its
// sounds and its tune.
void RegisterGrowItContent();
