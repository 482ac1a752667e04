/*
 * Resets saved progress by deleting keys from the store it is given, or for money by writing zero.
 * ResetAll chains the single resets, and AllCommands offers them all as a table, so tools can list
 * and run them without naming each function.
 */
#include "game/levelflow/StoreCommands.h"

#include "engine/log/Debug.h"
#include "engine/prefs/PrefsStore.h"
#include "game/levelflow/GameConstants.h"

namespace Keys = GameConstants::WoodCut::Constants;

namespace StoreCommands {

// Logs nothing itself; the log gets the six warnings of the single resets, with "Power reset!"
// twice, for player and enemy.
void ResetAll(PrefsStore& store) {
    ResetPlayerPower(store);
    ResetEnemyPower(store);
    DeletePrefsTreeHp(store);
    ResetMoney(store);
    ResetLevel(store);
    ResetUpgradePrefs(store);
}

void ResetPlayerPower(PrefsStore& store) {
    store.DeleteKey(Keys::PrefsPower);
    store.DeleteKey(Keys::PrefsPowerCost);
    Debug::LogWarning("Power reset!");
}

void ResetEnemyPower(PrefsStore& store) {
    store.DeleteKey(Keys::PrefsEnemyPower);
    Debug::LogWarning("Power reset!");
}

void DeletePrefsTreeHp(PrefsStore& store) {
    store.DeleteKey(Keys::PrefsTreeHp);
    Debug::LogWarning("DeletePrefsTreeHp!");
}

void ResetMoney(PrefsStore& store) {
    // The key stays in the store with a zero in it, while the other resets delete theirs.
    store.SetInt(Keys::PrefsMoney, 0);
    Debug::LogWarning("Reset Money!");
}

void ResetLevel(PrefsStore& store) {
    store.DeleteKey(Keys::PrefsCurrentLevel);
    Debug::LogWarning("Reset Level!");
}

void ResetUpgradePrefs(PrefsStore& store) {
    store.DeleteKey(Keys::PrefsBonus);
    store.DeleteKey(Keys::PrefsBonusCost);
    // ResetPlayerPower deletes this key too, so either reset alone clears the cost of power.
    store.DeleteKey(Keys::PrefsPowerCost);
    Debug::LogWarning("Reset : Bonus, BonusCost, PowerCost!");
}

std::span<const StoreCommand> AllCommands() {
    // Static, because the returned span only points at the table and must stay valid after the
    // call. A new single reset needs a row here and a call in ResetAll.
    static constexpr StoreCommand commands[] = {
        {"RESET EVERYTHING!", "reset-everything", &ResetAll},
        {"Reset Player's Power", "reset-player-power", &ResetPlayerPower},
        {"Reset Enemy's Power", "reset-enemy-power", &ResetEnemyPower},
        {"DeletePrefsTreeHp", "delete-tree-hp", &DeletePrefsTreeHp},
        {"Reset Money", "reset-money", &ResetMoney},
        {"Reset Level", "reset-level", &ResetLevel},
        {"Reset Upgrade Prefs", "reset-upgrades", &ResetUpgradePrefs},
    };
    return commands;
}

}  // namespace StoreCommands
