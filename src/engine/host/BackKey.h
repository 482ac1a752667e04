#pragma once

#include <functional>

// The back action (Escape on a keyboard, Back on a phone): whatever is on top of the screen gets
// it first. Panels register a handler while they are up; `Press` asks the most recent handler
// first and stops at the first that takes it (returns true). Nothing registered, or nobody taking
// it: Press returns false and nothing happens.
namespace BackKey {
int Add(std::function<bool()> handler);
void Remove(int id);
bool Press();
}  // namespace BackKey
