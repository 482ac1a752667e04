#pragma once

#include "engine/scene/Object.h"

class Scene;
class SettingsPanel;

// Builds the settings panel on a canvas of its own over the pause panel (sorting order
// SortingOrders::SettingsPanel, blocking the game's input), inactive until opened. Objects:
// "SettingsPanel" with "SoundDownButton", "SoundUpButton", "SoundMuteButton", "MusicDownButton",
// "MusicUpButton", "MusicMuteButton", "FullscreenButton", "AdChoicesButton", "ResetProgressButton",
// "SettingsBackButton", and the confirmation "ResetConfirm" with "ResetYesButton", "ResetNoButton".
Ref<SettingsPanel> AddSettingsPanel(Scene& scene);

