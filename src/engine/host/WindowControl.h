#pragma once

#include <functional>

// What game code may ask of the window it is shown in (the settings panel's fullscreen switch).
// The window's run loop installs the handler; without a window the request does nothing.
namespace WindowControl {
void SetFullscreenHandler(std::function<void(bool on)> handler);
// False when there is no window to ask.
bool RequestFullscreen(bool on);
}  // namespace WindowControl
