/*
 * Each button handler passes a fixed scene name to one shared loader; the strings must match the
 * scenes' names.
 */
#include "game/levelflow/MainMenu.h"

#include "engine/loop/Engine.h"

void MainMenu::LoadGame(const std::string& sceneName) { SceneManager::LoadScene(sceneName); }

void MainMenu::LoadSheepShave() { LoadGame("SheepShave"); }

void MainMenu::LoadWoodCut() { LoadGame("WoodCut"); }

void MainMenu::LoadDropit() { LoadGame("DropIt"); }
