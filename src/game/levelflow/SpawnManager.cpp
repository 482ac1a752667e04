/*
 * Registers the object with the service locator under its own type.
 */
#include "game/levelflow/SpawnManager.h"

void SpawnManager::RegisterService() { ServiceLocator::Instance().Register<SpawnManager>(this); }
