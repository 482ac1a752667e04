#include "game/growit/GrowItContent.h"

#include "engine/physics/LayerMask.h"
#include "game/growit/GrowItModels.h"
#include "game/growit/GrowItSounds.h"
#include "game/growit/GrowItTune.h"

void RegisterGrowItContent() {
    LayerMask::Register("Vegetable", 12);
    RegisterGrowItModels();
    RegisterGrowItSounds();
    RegisterGrowItTune();
}
