#pragma once

#include "game/levelflow/PlayerMoney.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

// On the win and lose panels: once the panel has slid in, counts the coin label to the new
// balance, so the player watches the reward arrive. A tap on the panel shows the balance at once
// (a high level's reward would take many seconds to count).
class CoinCountUpOnShow : public Component {
public:
    void OnEnable() override;
    // The panel's tap: no more waiting, no more counting.
    void FinishNow();
    // True once the panel has been up its settling time (or was tapped) and the count began:
    // from then on a player reads the panel and taps its buttons.
    bool settled() const { return counted; }

    // Set in the scene.
    Ref<PlayerMoney> playerMoney;
    // The panel's settling time before the count (its card pops in sooner).
    float delay = 0.8f;

private:
    Routine CountUpAfterSlide();
    RoutineId waiting = 0;
    bool counted = false;
};
