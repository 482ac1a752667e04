#pragma once

#include "engine/input/KeyCode.h"

#include <SDL2/SDL_keycode.h>

// The engine's key for an SDL key (by the key's meaning in the player's layout, so the A key of an
// AZERTY keyboard is A), or KeyCode::None for keys the game has no name for.
KeyCode KeyCodeFromSdl(SDL_Keycode key);
