#pragma once

#include <functional>

// How the host asks the game to pause when the player has gone away (the window lost focus): the
// scene's pause panel registers itself while it is in the scene; without one, nothing happens.
namespace PauseRequest {
int Add(std::function<void()> opener);
void Remove(int id);
// Asks the most recently registered panel to open.
void Ask();
}  // namespace PauseRequest
