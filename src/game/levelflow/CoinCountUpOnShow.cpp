/*
 * Each showing of the panel starts one waiting routine, and `counted` records that either the wait
 * ran out or a tap ended it. PlayerMoney does the counting itself.
 */
#include "game/levelflow/CoinCountUpOnShow.h"

void CoinCountUpOnShow::OnEnable() {
    // Shown again (a replay in the same scene): settling again.
    counted = false;
    waiting = StartRoutine(CountUpAfterSlide());
}

void CoinCountUpOnShow::FinishNow() {
    // Once the count has begun the wait is over, so only PlayerMoney's animation is left to end.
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
