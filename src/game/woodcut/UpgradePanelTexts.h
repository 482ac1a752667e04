#pragma once

#include "engine/scene/Component.h"
#include "game/woodcut/BonusUpgradeUI.h"
#include "game/woodcut/PowerUpgradeUI.h"

// Holds the upgrade panel's two displays and refreshes them: before the first frame (after the
// cutter has stored its values) and after each upgrade button.
class UpgradePanelTexts : public Component {
public:
    // After the cutter's first frame, which writes the values shown here.
    int ExecutionOrder() const override { return 100; }
    void Start() override { Refresh(); }

    void Refresh() const {
        power.UpdatePowerText();
        bonus.UpdateBonusText();
    }

    // Set in the scene.
    PowerUpgradeUI power;
    BonusUpgradeUI bonus;
};
