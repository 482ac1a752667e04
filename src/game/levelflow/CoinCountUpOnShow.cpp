#include "game/levelflow/CoinCountUpOnShow.h"

void CoinCountUpOnShow::OnEnable() {
    counted = false;
    waiting = StartRoutine(CountUpAfterSlide());
}

void CoinCountUpOnShow::FinishNow() {
    if (!counted) {
        StopRoutine(waiting);
        counted = true;
    }
    if (playerMoney) {
        playerMoney->FinishMoneyAnimation();
    }
}

Routine CoinCountUpOnShow::CountUpAfterSlide() {
    co_await WaitForSeconds{delay};
    counted = true;
    if (playerMoney) {
        playerMoney->StartMoneyAnimation();
    }
}
