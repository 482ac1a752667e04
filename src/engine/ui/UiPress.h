#pragma once

#include <functional>

// A click on any UI button, told to whoever listens before the button's own listeners run: the
// game answers with its click sound, so the UI needs to know no sound by name.
namespace UiPress {
// The one listener (empty: none). Replaces the one before.
void SetListener(std::function<void()> listener);
// Called by the UI for every click that lands.
void Emit();
}  // namespace UiPress
