// The window's sound reaches a sound device: on an X server of its own, with SDL's disk audio
// driver standing in for a sound card, the bytes the "card" received are the game's mix, the
// same as --audio-out writes.

#ifdef HOMESTEAD_HAVE_WINDOW

#include "platform/audio/WavFile.h"
#include "platform/prefs/PrefsTestFolder.h"
#include "render/VirtualDisplay.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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
    std::vector<std::string> args = {HOMESTEAD_BINARY, "--scene",     "WoodCut", "--autoplay", "--max-seconds", "3",
                                     "--prefs",        scratch.Path("p.json"), "--audio-out", wav};
    std::vector<std::string> envText = {"DISPLAY=" + display, "XDG_DATA_HOME=" + scratch.Path("xdg"),
                                        "HOME=" + scratch.Path("home"), "SDL_AUDIODRIVER=disk",
                                        "SDL_DISKAUDIOFILE=" + card};
    for (const char* keep : {"PATH", "UBSAN_OPTIONS", "LIBGL_ALWAYS_SOFTWARE"}) {
        if (const char* value = std::getenv(keep)) {
            envText.push_back(std::string(keep) + "=" + value);
        }
    }
    if (const char* asan = std::getenv("ASAN_OPTIONS")) {
        envText.push_back(std::string("ASAN_OPTIONS=") + asan + ":detect_leaks=0");
    }
    std::vector<char*> argv;
    std::vector<char*> envp;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    for (std::string& e : envText) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    const std::string err = scratch.Path("err.txt");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(::open("/dev/null", O_WRONLY), 1);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    int raw = 0;
    ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
    ASSERT_TRUE(WIFEXITED(raw)) << ReadWholeFile(err);
    ASSERT_EQ(WEXITSTATUS(raw), 0) << ReadWholeFile(err);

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
