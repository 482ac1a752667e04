#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The power half of the upgrade panel, set in the scene.
struct PowerUpgradeUI {
    Ref<Text> currentPowerText;
    Ref<Text> powerCostText;
    Ref<Image> button;

    // Shows the stored power and its cost, as whole numbers.
    void UpdatePowerText() const;
};
