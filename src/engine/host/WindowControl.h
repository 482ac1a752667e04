#pragma once

#include <functional>

// What game code may ask of the window it is shown in (the settings panel's fullscreen switch).
// The window's run loop installs the handler; without a window the request does nothing.
namespace WindowControl {
void SetFullscreenHandler(std::function<void(bool on)> handler);
// False when there is no window to ask.
bool RequestFullscreen(bool on);

// Whoever shows the window's state (the settings panel while it is up) hears every change of
// fullscreen, whoever made it: the panel, F11 or Alt+Enter. Returns an id for RemoveListener.
int AddFullscreenListener(std::function<void(bool on)> listener);
void RemoveFullscreenListener(int id);
// The window, once it has changed.
void NotifyFullscreen(bool on);
}  // namespace WindowControl
