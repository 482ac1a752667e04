#pragma once

// Whether the developer aids (the debug keys) go into the game scenes. On by default: headless
// runs and tests always have them; the app turns them off for a window run without --dev.
// Read by the scene builders when a scene is built, so a change applies from the next load.
namespace DevMode {
bool Enabled();
void Set(bool enabled);
}  // namespace DevMode
