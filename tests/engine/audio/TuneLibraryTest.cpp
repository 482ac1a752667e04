// The run's music loops: made when asked for, or on a thread ahead of time, the same either way.

#include "engine/audio/TuneLibrary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {
// Each tune is 4 beats at 120 bpm, so two seconds long. They differ only in name and note (48
// against 84), so a library that handed back the wrong tune would fail the sample comparison.
std::vector<Tune> TwoTunes() {
    return {{"low", 120.0f, 4, {{0, 0, 100, {{0.0f, 1.0f, 48, 100}}}}},
            {"high", 120.0f, 4, {{0, 0, 100, {{0.0f, 1.0f, 84, 100}}}}}};
}

// Null where no soundfont can be opened; the reason is dropped. Every call opens a new renderer,
// because each library takes ownership of the one it is given.
std::unique_ptr<MusicRenderer> Renderer() {
    std::string error;
    return MusicRenderer::Open(FindSoundfont(), error);
}

TEST(TuneLibraryTest, ATuneMadeAheadOnAThreadIsTheTuneMadeWhenAskedFor) {
    if (!Renderer()) {
        GTEST_SKIP() << "no soundfont here";
    }
    TuneLibrary asked(TwoTunes(), Renderer());
    const std::vector<float>* high = nullptr;
    ASSERT_EQ(asked.Find("high", high), TuneLibrary::State::Ready);
    ASSERT_NE(high, nullptr);
    const std::vector<float>* none = nullptr;
    EXPECT_EQ(asked.Find("no such tune", none), TuneLibrary::State::None);
    EXPECT_EQ(none, nullptr);

    TuneLibrary ahead(TwoTunes(), Renderer());
    ahead.PrepareAllInBackground();
    const std::vector<float>* made = nullptr;
    TuneLibrary::State state = TuneLibrary::State::Coming;
    // Polls for at most 500 rounds of 10 ms, about five seconds. The state is assigned inside the
    // condition, so on a timeout it is still Coming and the assertion below fails instead of
    // hanging.
    for (int i = 0; i < 500 && (state = ahead.Find("high", made)) == TuneLibrary::State::Coming; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(state, TuneLibrary::State::Ready);
    // Compares the samples, not the pointers: the two loops come from separate libraries with
    // separate renderers.
    EXPECT_EQ(*made, *high);
}

TEST(TuneLibraryTest, WithoutARendererThereIsNoMusic) {
    TuneLibrary library(TwoTunes(), nullptr);
    library.PrepareAllInBackground();
    const std::vector<float>* loop = nullptr;
    EXPECT_EQ(library.Find("low", loop), TuneLibrary::State::None);
}
}  // namespace
