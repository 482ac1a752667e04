#pragma once

#include <functional>
#include <string>

// Where the level flow reports that a level has ended (its win or lose panel is shown), for
// whoever counts levels: the headless runner prints and counts them, tests wait for them.
// Process-wide, main thread only. Listeners are called in the order they were added; one may
// remove itself or another while being called.
namespace LevelReport {
void Ended(const std::string& sceneName, bool won);
int AddListener(std::function<void(const std::string& sceneName, bool won)> listener);
void RemoveListener(int id);
}  // namespace LevelReport
