#include "LevelLine.h"
#include "app/GameBots.h"
#include "app/HeadlessRunner.h"
#include "engine/ads/AdNetwork.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "scenes/BuildOrder.h"

// A phone that stalls (a call, the app in the background, a slow disk) comes back with seconds
// between two frames. The engine caps a frame's game time, real time runs on (ad countdowns,
// load latency); each game must still be played to its win through such gaps, an ad included.
TEST(StallTest, EveryGameIsWonThroughFiveSecondStallsBetweenFrames) {
    LogSinks::SetStderr(false);
    RegisterGameBots();
    for (const char* sceneName : {"WoodCut", "SheepShave", "DropIt", "GrowIt"}) {
        ScopedPlayerPrefs prefs;
        // Two level ends already counted: this level's end shows an interstitial.
        PlayerPrefs::SetInt("ShowedAdCount", 2);
        AdNetwork::Reset();
        LogCapture log;
        Engine engine;
        RegisterGameScenes(engine);
        Random::InitState(5);
        engine.LoadSceneNow(sceneName);

        RunOptions options;
        options.headless = true;
        options.autoplay = true;
        options.levels = 1;
        options.maxSeconds = 300.0;
        engine.fixedFrameTime = 1.0 / 60.0;
        std::ostringstream out;
        {
            RunSession session(engine, options, out);
            for (long long frame = 0; !session.Finished(); ++frame) {
                // Every 1.5 s of play one frame comes 5 s late: in the caption, mid-play, on the
                // win panel and under the ad.
                if (frame % 90 == 45) {
                    engine.Frame(5.0, 5.0);
                } else {
                    engine.Step();
                }
            }
            // Play on a little: the ad that opened at the win must close through the stalls.
            for (int frame = 0; frame < 600; ++frame) {
                if (frame % 90 == 45) {
                    engine.Frame(5.0, 5.0);
                } else {
                    engine.Step();
                }
            }
        }
        // The output opens with the level's win, on a line of its own.
        const std::string printed = out.str();
        const size_t lineEnd = printed.find('\n');
        const std::optional<LevelLine> first =
            lineEnd == std::string::npos ? std::nullopt : ParseLevelLine(std::string_view(printed).substr(0, lineEnd));
        EXPECT_TRUE(first && first->level == 1 && first->scene == sceneName && first->won)
            << sceneName << ": " << printed;
        EXPECT_TRUE(log.Messages(LogLevel::Error).empty())
            << sceneName << ": " << (log.Messages(LogLevel::Error).empty() ? "" : log.Messages(LogLevel::Error)[0]);
        int shown = 0;
        int closed = 0;
        for (const std::string& m : log.Messages()) {
            shown += m.rfind("Ad network: showing the ad of unit ", 0) == 0;
            closed += m.rfind("Ad network: ad of unit ", 0) == 0 && m.size() > 7 && m.substr(m.size() - 7) == " closed";
        }
        EXPECT_EQ(shown, 1) << sceneName;
        EXPECT_EQ(closed, 1) << sceneName;
    }
}
