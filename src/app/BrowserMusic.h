#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Tune.h"

#include <vector>

// The music of the browser build. No FluidSynth runs in a page: the tunes were rendered when the
// site was built (tools/build-web.sh), and the page fetches them once the game is up and decodes
// them; each loop then goes to the game's own mixer, so volumes and mutes are the desktop's.
namespace BrowserMusic {
// Where arriving loops go; null while there is no sound to give them to.
void DeliverTo(AudioEngine* engine);
// Asks the page for every tune (music/NAME.opus beside the page), after the first picture.
void FetchAll(const std::vector<Tune>& tunes);
}  // namespace BrowserMusic
