#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

// Opens the level: hands the level's caption to the start text before the first frame.
class GameManager : public Component {
public:
    void Start() override;

    // Set in the scene.
    std::string startText;
    // Set in the scene, may be empty: while it answers true, the level waits before its caption
    // (a question the player must answer first, such as the ad consent).
    std::function<bool()> holdStart;

private:
    void OpenLevel();
    Routine OpenLevelWhenFree();
};
