#pragma once

// Names what every game shares before a scene is built: the ground's physics layer, the UI's
// pictures by sprite name, the farm's models and the click sound of every button.
void RegisterFlowContent();
