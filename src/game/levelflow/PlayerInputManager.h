#pragma once

#include "core/services/Service.h"

// A registry entry for the player's input; the games read input themselves.
class PlayerInputManager : public Service {
public:
    void RegisterService() override;

    bool isGameStarted = false;
};
