#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The bonus half of the upgrade panel, set in the scene.
struct BonusUpgradeUI {
    Ref<Text> currentBonusText;
    Ref<Text> bonusCostText;
    Ref<Image> button;

    // Shows the stored bonus as a whole percentage ("40%") and its cost as a whole number.
    void UpdateBonusText() const;
};
