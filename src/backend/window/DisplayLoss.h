#pragma once

struct SDL_Window;

// The X server going away (killed, crashed, the session ended) under a running window. Xlib's
// own answer is to exit(1) on the spot, which would lose the recording, the sound file's header
// and the window's place, and hide the run's real status. Instead the loss is noted and the
// call that met it returns; the loop then ends the run as a quit request does (ReadDeviceEvents).
// Elsewhere than on X11 (or without Xlib at build time) nothing is watched.
void WatchForDisplayLoss(SDL_Window* window);

// True once the display of the watched window was lost: nothing more can be shown or read there.
bool DisplayLost();
