// The window's sound reaches a sound device: on an X server of its own, with SDL's disk audio
// driver standing in for a sound card, the bytes the "card" received are the game's mix, the
// same as --audio-out writes.

#ifdef HOMESTEAD_HAVE_WINDOW

#include "engine/audio/WavFile.h"
#include "engine/prefs/PrefsTestFolder.h"
#include "backend/display/VirtualDisplay.h"
#include "backend/window/WindowChild.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
TEST(AudioDeviceTest, TheWindowPlaysTheMixOnTheSoundDevice) {
    std::unique_ptr<VirtualDisplay> server;
    std::string problem;
    const std::string display = EnsureDisplay(server, problem, DisplayChoice::PreferVirtual);
    if (display.empty()) {
        GTEST_SKIP() << "no X server could start, so no window can open: " << problem;
    }
    PrefsTestFolder scratch;
    const std::string card = scratch.Path("card.raw");
    const std::string wav = scratch.Path("mix.wav");
    const WindowChild run = SpawnHomestead(scratch, display, "window",
                                           {"--scene", "WoodCut", "--autoplay", "--max-seconds", "3", "--prefs",
                                            scratch.Path("p.json"), "--audio-out", wav},
                                           {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + card});
    ASSERT_EQ(WaitFor(run), 0) << ReadWholeFile(run.err);

    const std::string played = ReadWholeFile(card);
    const WavFile written = ReadWav(wav);
    ASSERT_TRUE(written.ok);
    // About the three seconds of the run (the card is fed a little ahead of the game).
    EXPECT_GT(played.size(), 48000u * 4 * 2);
    EXPECT_FALSE(written.Silent()) << "music and the level's first sounds";
    ASSERT_EQ(played.size(), written.samples.size() * 2);
    EXPECT_EQ(std::memcmp(played.data(), written.samples.data(), played.size()), 0)
        << "the card received the mix the file holds";
}
}  // namespace

#endif
