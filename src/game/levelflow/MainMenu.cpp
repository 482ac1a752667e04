#include "game/levelflow/MainMenu.h"

#include "engine/loop/Engine.h"

void MainMenu::LoadSheepShave() { SceneManager::LoadScene("SheepShave"); }

void MainMenu::LoadWoodCut() { SceneManager::LoadScene("WoodCut"); }

void MainMenu::LoadDropit() { SceneManager::LoadScene("DropIt"); }
