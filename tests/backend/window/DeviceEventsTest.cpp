#ifdef HOMESTEAD_HAVE_WINDOW

#include "backend/window/DeviceEvents.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {
// The page's word that its tab is hidden goes through SDL's own queue, so the loop takes it as a
// hidden window: paused, the pause panel asked for, and playing again once the tab shows.
TEST(DeviceEventsTest, TheTabHiddenIsAWindowHiddenAndShownAgainPlays) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    DeviceInputTranslator translator(540, 960);
    WindowCommands away;
    PostTabVisibility(true);
    ReadDeviceEvents(translator, away, false);
    EXPECT_TRUE(away.wentAway);
    EXPECT_TRUE(translator.paused());
    WindowCommands back;
    PostTabVisibility(false);
    ReadDeviceEvents(translator, back, false);
    EXPECT_FALSE(back.wentAway);
    EXPECT_FALSE(translator.paused());
    SDL_Quit();  // all of it: nothing of SDL stays behind for the leak checks
}
}  // namespace

#endif
