/*
 * Runs the registrations inside the initialiser of a function-local static, so later calls skip
 * them; if one throws, the next call starts again from the first.
 */
#include "scenes/GameContent.h"

#include "game/content/FlowContent.h"
#include "game/dropit/DropItContent.h"
#include "game/growit/GrowItContent.h"
#include "game/sheepshave/SheepShaveContent.h"
#include "game/woodcut/WoodCutContent.h"

void RegisterGameContent() {
    static const bool registered = [] {
        RegisterFlowContent();
        RegisterWoodCutContent();
        RegisterSheepShaveContent();
        RegisterDropItContent();
        RegisterGrowItContent();
        return true;
    }();
    (void)registered;
}
