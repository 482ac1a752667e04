#include "backend/window/DisplayLoss.h"

#include <atomic>
#include <cstdio>

#include <SDL2/SDL.h>

#ifdef HOMESTEAD_HAVE_X11
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace {
std::atomic<bool> lost{false};

#ifdef HOMESTEAD_HAVE_X11
// Said once, in our words, in place of Xlib's own line.
int SayDisplayLost(Display*) {
    if (!lost.exchange(true)) {
        std::fprintf(stderr, "homestead: the display was lost; the run ends as if the window were closed\n");
    }
    return 0;
}

// Returning here, rather than exiting, is what lets the run end on its own terms: the Xlib call
// that met the broken connection returns, and every later one on this display does nothing.
void KeepRunning(Display*, void*) { lost = true; }
#endif
}  // namespace

void WatchForDisplayLoss(SDL_Window* window) {
#ifdef HOMESTEAD_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XSetIOErrorHandler(SayDisplayLost);
        XSetIOErrorExitHandler(info.info.x11.display, KeepRunning, nullptr);
    }
#else
    (void)window;
#endif
}

bool DisplayLost() { return lost; }
