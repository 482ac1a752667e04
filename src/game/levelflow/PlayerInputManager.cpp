/*
 * Registers itself under its own type, so requesters can look it up.
 */
#include "game/levelflow/PlayerInputManager.h"

void PlayerInputManager::RegisterService() { ServiceLocator::Instance().Register<PlayerInputManager>(this); }
