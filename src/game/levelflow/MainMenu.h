#pragma once

#include "engine/scene/Component.h"

// The menu scene's buttons: each opens a game by scene name. The vegetable game has no entry;
// it is reached by playing on from the fruit game.
class MainMenu : public Component {
public:
    void LoadSheepShave();
    void LoadWoodCut();
    void LoadDropit();
};
