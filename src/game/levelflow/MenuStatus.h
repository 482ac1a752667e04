#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Text;

// What the menu tells a returning player before a game is picked: the coins saved and the level
// the chain of games has reached, read from the store when the menu comes up.
class MenuStatus : public Component {
public:
    void Start() override;

    // "Level N": the level the next game plays, from 1.
    static int CurrentLevel();
    static int Coins();

    // Set in the scene.
    Ref<Text> coins;
    Ref<Text> level;
};
