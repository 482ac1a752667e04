/*
 * Loads each game by scene name, so the strings must match the scenes' own names.
 */
#include "levelflow/MainMenu.h"

#include "platform/loop/Engine.h"

void MainMenu::LoadSheepShave() { SceneManager::LoadScene("SheepShave"); }

void MainMenu::LoadWoodCut() { SceneManager::LoadScene("WoodCut"); }

void MainMenu::LoadDropit() { SceneManager::LoadScene("DropIt"); }
