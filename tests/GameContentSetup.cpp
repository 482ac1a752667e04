#include "scenes/GameContent.h"

// Every test runs on the game's layers, models and pictures, as the game does: named before the
// first case, whatever order the cases run in. (A table built while the program starts, before
// this line may have run, calls RegisterGameContent itself.)
namespace {
const bool registered = (RegisterGameContent(), true);
}  // namespace
