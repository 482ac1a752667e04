#include "game/growit/GrowItContent.h"

#include "engine/physics/LayerMask.h"
#include "game/growit/GrowItModels.h"

void RegisterGrowItContent() {
    LayerMask::Register("Vegetable", 12);
    RegisterGrowItModels();
}
