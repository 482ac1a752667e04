#pragma once

#include "engine/scene/Component.h"

#include <string>

// The menu scene's buttons: each opens a game by scene name, one button per game of the
// catalogue that has one. The vegetable game has no entry; it is reached by playing on from the
// fruit game.
class MainMenu : public Component {
public:
    void LoadGame(const std::string& sceneName);
    void LoadSheepShave();
    void LoadWoodCut();
    void LoadDropit();
};
