#pragma once

// Names what the fruit game brings before a scene is built: the fruit's physics layer, its
// picture on the menu's button and its models.
void RegisterDropItContent();
