#pragma once

#include "core/services/Service.h"

// A registry entry the scenes keep for spawning; it holds nothing yet.
class SpawnManager : public Service {
public:
    void RegisterService() override;
};
