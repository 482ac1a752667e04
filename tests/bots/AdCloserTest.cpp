#include "bots/GenericBot.h"
#include "engine/host/LevelReport.h"
#include "game/ads/AdConsent.h"
#include "game/ads/AdsFixture.h"
#include "game/content/GameCatalogue.h"
#include "game/levelflow/DevMode.h"
#include "scenes/LevelFlowBuilder.h"

#include <memory>
#include <vector>

namespace {

// Four level-flow scenes with ads, played by the generic bot with an AdCloser in front of it,
// as the headless runner drives them.
class AdCloserTest : public AdsFixture {
protected:
    AdCloserTest() {
        DevMode::Set(true);
        // "Ads" first in the build order, as the fixture made it; the four scenes follow each other
        // on the next button as games of the circle do.
        for (const char* name : {"Ads", "L1", "L2", "L3"}) {
            RegisterGame({.scene = name, .menuButton = std::nullopt});
            engine.AddScene(name, [this](Scene& s) {
                LevelFlowOptions options;
                options.ads = false;  // added below with the test's own settings
                LevelFlowHandles flow = AddLevelFlow(s, options);
                ads = AddAdsToScene(s, adsSettings);
            });
        }
    }
    RegistryScope catalogue = KeepGameCatalogue();
};

TEST_F(AdCloserTest, BotsAnswerTheConsentAndCloseTheThirdLevelsAdLikeAPlayer) {
    std::unique_ptr<Bot> bot = MakeGenericBot();
    AdCloser closer;
    int adFrames = 0;
    int gameBotFramesUnderAd = 0;
    const int hook = engine.AddFrameStartHook([&] {
        const bool adUp = AdOnScreen();
        adFrames += adUp ? 1 : 0;
        if (!closer.Think(engine, engine.input())) {
            gameBotFramesUnderAd += adUp ? 1 : 0;
            bot->Think(engine, engine.input());
        }
    });
    std::vector<std::string> levels;
    const int listener = LevelReport::AddListener([&](const std::string& scene, bool won) {
        levels.push_back(scene + (won ? " won" : " lost"));
    });
    engine.LoadSceneNow("Ads");
    while (levels.size() < 4 && engine.time().time < 120.0) {
        engine.Step();
    }
    LevelReport::RemoveListener(listener);
    engine.RemoveFrameStartHook(hook);

    EXPECT_EQ(levels, (std::vector<std::string>{"Ads won", "L1 won", "L2 won", "L3 won"}));
    EXPECT_EQ(PlayerPrefs::GetInt(AdConsent::AdConsentTag), 2) << "the bot declines personalised ads";
    EXPECT_EQ(log.Count("Ad network: showing the ad of unit ca-app-pub-3940256099942544/1033173712"), 1);
    EXPECT_EQ(log.Count("Ad network: ad of unit ca-app-pub-3940256099942544/1033173712 closed"), 1);
    EXPECT_EQ(StoredCount(), 1) << "the fourth level end counts from the close";
    // The close button waits two real seconds.
    EXPECT_GE(adFrames, 120);
    EXPECT_EQ(gameBotFramesUnderAd, 0);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
}

}  // namespace
