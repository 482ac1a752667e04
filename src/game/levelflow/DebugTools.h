#pragma once

#include "core/events/Events.h"
#include "engine/scene/Component.h"

// Developer aids of a game scene: the debug keys (see DebugKeys.h) and the store resets (see
// StoreCommands.h), the latter run on the game's store.
class DebugTools : public Component {
public:
    void Update() override;

    void ResetAll();
    void ResetPlayerPower();
    void ResetEnemyPower();
    void DeletePrefsTreeHp();
    void ResetMoney();
    void ResetLevel();
    void ResetUpgradePrefs();

    int stimulationTypeCounter = 1;
    OnGetStimulationText onGetStimulationText;
};
