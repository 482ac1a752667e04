/*
 * Registers the object with the service locator, where UIAnimationManager looks it up.
 */
#include "game/levelflow/SceneObjectsManager.h"

void SceneObjectsManager::RegisterService() { ServiceLocator::Instance().Register<SceneObjectsManager>(this); }
