#include "app/GameBots.h"

#include "bots/BotRegistry.h"

// Each game's bot is written with its game; a tree that does not have one yet still builds and
// plays that scene with the generic bot.
#if __has_include("bots/WoodCutBot.h")
#include "bots/WoodCutBot.h"
#define HOMESTEAD_HAVE_WOODCUT_BOT 1
#endif
#if __has_include("bots/SheepShaveBot.h")
#include "bots/SheepShaveBot.h"
#define HOMESTEAD_HAVE_SHEEPSHAVE_BOT 1
#endif
#if __has_include("bots/DropItBot.h")
#include "bots/DropItBot.h"
#define HOMESTEAD_HAVE_DROPIT_BOT 1
#endif
#if __has_include("bots/GrowItBot.h")
#include "bots/GrowItBot.h"
#define HOMESTEAD_HAVE_GROWIT_BOT 1
#endif

void RegisterGameBots() {
#ifdef HOMESTEAD_HAVE_WOODCUT_BOT
    BotRegistry::Register("WoodCut", [] { return MakeWoodCutBot(); });
#endif
#ifdef HOMESTEAD_HAVE_SHEEPSHAVE_BOT
    BotRegistry::Register("SheepShave", [] { return MakeSheepShaveBot(); });
#endif
#ifdef HOMESTEAD_HAVE_DROPIT_BOT
    BotRegistry::Register("DropIt", [] { return MakeDropItBot(); });
#endif
#ifdef HOMESTEAD_HAVE_GROWIT_BOT
    BotRegistry::Register("GrowIt", [] { return MakeGrowItBot(); });
#endif
}
