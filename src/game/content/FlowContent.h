#pragma once

// Names what every game shares before a scene is built: the ground's physics layer, the UI's
// pictures by sprite name, the farm's models, the click sound of every button, the level flow's
// sounds and the menu's tune. It registers first: its sounds open the table.
void RegisterFlowContent();
