/*
 * Hands BotRegistry a factory per scene name rather than a finished bot, so each bot is built when
 * its factory is called.
 */
#include "app/GameBots.h"

#include "bots/BotRegistry.h"
#include "bots/DropItBot.h"
#include "bots/GrowItBot.h"
#include "bots/SheepShaveBot.h"
#include "bots/WoodCutBot.h"

void RegisterGameBots() {
    BotRegistry::Register("WoodCut", [] { return MakeWoodCutBot(); });
    BotRegistry::Register("SheepShave", [] { return MakeSheepShaveBot(); });
    BotRegistry::Register("DropIt", [] { return MakeDropItBot(); });
    BotRegistry::Register("GrowIt", [] { return MakeGrowItBot(); });
}
