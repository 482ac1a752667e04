#pragma once

#include "engine/scene/Component.h"

// Balancing of the fruit game.
class DropItParameters : public Component {
public:
    // Catches that win a level: one stage circle each.
    static constexpr int ScoreToWin = 8;
};
