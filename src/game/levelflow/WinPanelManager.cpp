/*
 * Looks up the level manager on enable, so that Start can write its current level number into the
 * caption.
 */
#include "game/levelflow/WinPanelManager.h"

#include "engine/log/Format.h"

void WinPanelManager::CacheNecessaryService() { levelManager = ServiceLocator::Instance().Get<LevelManager>(); }

void WinPanelManager::OnEnable() { CacheNecessaryService(); }

void WinPanelManager::Start() { levelText->text = "Level " + Str(levelManager->currentLevel); }
