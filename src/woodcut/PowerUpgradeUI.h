#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The power half of the upgrade panel, set in the scene.
struct PowerUpgradeUI {
    Ref<Text> currentPowerText;
    Ref<Text> powerCostText;
    Ref<Image> button;

    // Shows the stored power and its cost, as whole numbers.
    void UpdatePowerText() const;
};
