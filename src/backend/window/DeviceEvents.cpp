/*
 * Drains SDL's event queue into the translator, and feeds tab visibility changes into that same
 * queue.
 */
#include "backend/window/DeviceEvents.h"

#include <SDL2/SDL.h>

namespace {
constexpr int WaitMilliseconds = 100;
}  // namespace

void ReadDeviceEvents(DeviceInputTranslator& translator, WindowCommands& out, bool wait) {
    SDL_Event event;
    // The wait takes its event off the queue, so it is translated here, ahead of the rest.
    if (wait && SDL_WaitEventTimeout(&event, WaitMilliseconds) != 0) {
        translator.Translate(event, out);
    }
    while (SDL_PollEvent(&event) != 0) {
        translator.Translate(event, out);
    }
}

void PostTabVisibility(bool hidden) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = hidden ? SDL_WINDOWEVENT_HIDDEN : SDL_WINDOWEVENT_SHOWN;
    SDL_PushEvent(&event);
}
