#pragma once

// Names what the garden game brings before a scene is built: the vegetables' physics layer and
// its models.
void RegisterGrowItContent();
