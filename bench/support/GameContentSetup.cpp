#include "scenes/GameContent.h"

// Every benchmark runs on the game's layers, models and pictures, as the game does: named before
// the first one starts.
namespace {
const bool registered = (RegisterGameContent(), true);
}  // namespace
