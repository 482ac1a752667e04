#include "render/DeviceEvents.h"

#include "render/DisplayLoss.h"

#include <SDL2/SDL.h>

namespace {
constexpr int WaitMilliseconds = 100;
}  // namespace

void ReadDeviceEvents(DeviceInputTranslator& translator, WindowCommands& out, bool wait) {
    if (DisplayLost()) {
        out.quit = true;  // as a closed window: the run saves and finishes its files
        return;
    }
    SDL_Event event;
    if (wait && SDL_WaitEventTimeout(&event, WaitMilliseconds) != 0) {
        translator.Translate(event, out);
    }
    while (SDL_PollEvent(&event) != 0) {
        translator.Translate(event, out);
    }
}
