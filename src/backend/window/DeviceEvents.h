#pragma once

#include "backend/window/DeviceInput.h"

// Reads what the devices said since the last call through `translator`, in order. With `wait`,
// first waits up to a tenth of a second for something to happen, so a paused game does not spin.
void ReadDeviceEvents(DeviceInputTranslator& translator, WindowCommands& out, bool wait);

// The page's tab hidden or shown, told by the page (the browser build): queued as the window's
// own hidden or shown event, so the translator takes it as it takes a hidden window.
void PostTabVisibility(bool hidden);
