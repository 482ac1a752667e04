#pragma once

#include <span>

class PrefsStore;

// The developer resets of the preferences store, one function per command, each writing its
// warning to the debug log. The debug tools call them on the game's store; `homestead prefs`
// calls them on the store file it opened. docs/STORE_COMMANDS.md lists what each one removes.
namespace StoreCommands {
// "RESET EVERYTHING!": the six resets below, in this order.
void ResetAll(PrefsStore& store);
// "Reset Player's Power": removes "Power" and "PowerCost".
void ResetPlayerPower(PrefsStore& store);
// "Reset Enemy's Power": removes "EnemyPower".
void ResetEnemyPower(PrefsStore& store);
// "DeletePrefsTreeHp": removes "TreeHp".
void DeletePrefsTreeHp(PrefsStore& store);
// "Reset Money": stores the integer 0 under "Money"; readers of the float balance then get 0.
void ResetMoney(PrefsStore& store);
// "Reset Level": removes "currentLevel", so the next scene plays level 1.
void ResetLevel(PrefsStore& store);
// "Reset Upgrade Prefs": removes "Bonus", "BonusCost" and "PowerCost".
void ResetUpgradePrefs(PrefsStore& store);

// One command as the tools offer it: the label of the developer menu, the word of the
// `homestead prefs` sub-command, and the function.
struct StoreCommand {
    const char* menuLabel;
    const char* commandName;
    void (*run)(PrefsStore& store);
};
// "RESET EVERYTHING!" first, then the six single resets in the order ResetAll runs them.
// Contract: docs/CONTRACT.md (store commands and their warnings).
std::span<const StoreCommand> AllCommands();
}  // namespace StoreCommands
