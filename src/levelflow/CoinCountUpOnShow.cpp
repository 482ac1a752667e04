/*
 * Each time it is enabled, waits out the delay and then starts the count, if a label is set.
 */
#include "levelflow/CoinCountUpOnShow.h"

void CoinCountUpOnShow::OnEnable() { StartRoutine(CountUpAfterSlide()); }

Routine CoinCountUpOnShow::CountUpAfterSlide() {
    co_await WaitForSeconds{delay};
    if (playerMoney) {
        playerMoney->StartMoneyAnimation();
    }
}
