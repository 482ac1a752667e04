#pragma once

#include "engine/scene/Object.h"

class PausePanel;
class Scene;
class Transform;

// Builds a level's pause: the pause button in the top-left corner of `corner` (the level's
// canvas), and the panel on a canvas of its own over everything, ads included (sorting order
// SortingOrders::PausePanel, blocking the game's input), inactive until opened. Objects: "PauseButton",
// "PausePanel" with "ResumeButton", "RestartLevelButton", "MenuButton", "SettingsButton".
Ref<PausePanel> AddPausePanel(Scene& scene, Transform& corner);
