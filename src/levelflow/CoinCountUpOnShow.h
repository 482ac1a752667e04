#pragma once

#include "levelflow/PlayerMoney.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

// On the win panel: once the panel has slid in, counts the coin label up to the new balance,
// so the player watches the reward arrive.
class CoinCountUpOnShow : public Component {
public:
    void OnEnable() override;

    // Set in the scene.
    Ref<PlayerMoney> playerMoney;
    // The panel's slide-in time.
    float delay = 0.8f;

private:
    Routine CountUpAfterSlide();
};
