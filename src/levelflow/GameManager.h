#pragma once

#include "platform/scene/Component.h"

#include <string>

// Opens the level: hands the level's caption to the start text before the first frame.
class GameManager : public Component {
public:
    void Start() override;

    // Set in the scene.
    std::string startText;
};
