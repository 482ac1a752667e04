/*
 * Polls the debug keys each frame with this component's own counter and event object, and passes
 * the current PlayerPrefs to the StoreCommands function behind each reset. No keys are named here:
 * what a reset touches is decided in StoreCommands, so change it there.
 */
#include "game/levelflow/DebugTools.h"

#include "game/levelflow/DebugKeys.h"
#include "game/levelflow/StoreCommands.h"
#include "engine/prefs/PlayerPrefs.h"

void DebugTools::Update() { PublishDebugKeyEvents(stimulationTypeCounter, onGetStimulationText); }

void DebugTools::ResetAll() { StoreCommands::ResetAll(PlayerPrefs::Current()); }

void DebugTools::ResetPlayerPower() { StoreCommands::ResetPlayerPower(PlayerPrefs::Current()); }

void DebugTools::ResetEnemyPower() { StoreCommands::ResetEnemyPower(PlayerPrefs::Current()); }

void DebugTools::DeletePrefsTreeHp() { StoreCommands::DeletePrefsTreeHp(PlayerPrefs::Current()); }

void DebugTools::ResetMoney() { StoreCommands::ResetMoney(PlayerPrefs::Current()); }

void DebugTools::ResetLevel() { StoreCommands::ResetLevel(PlayerPrefs::Current()); }

void DebugTools::ResetUpgradePrefs() { StoreCommands::ResetUpgradePrefs(PlayerPrefs::Current()); }
