#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The bonus half of the upgrade panel, set in the scene.
struct BonusUpgradeUI {
    Ref<Text> currentBonusText;
    Ref<Text> bonusCostText;
    Ref<Image> button;

    // Shows the stored bonus as a whole percentage ("40%") and its cost as a whole number.
    void UpdateBonusText() const;
};
