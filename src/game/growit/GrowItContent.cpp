#include "game/growit/GrowItContent.h"

#include "engine/physics/LayerMask.h"
#include "game/content/GameCatalogue.h"
#include "game/growit/GrowItModels.h"
#include "game/growit/GrowItSounds.h"
#include "game/growit/GrowItTune.h"

void RegisterGrowItContent() {
    LayerMask::Register("Vegetable", 12);
    RegisterGrowItModels();
    // No button on the menu: the vegetable game is reached by playing on from the fruit game.
    RegisterGame({.scene = "GrowIt", .menuButton = std::nullopt});
    RegisterGrowItSounds();
    RegisterGrowItTune();
}
