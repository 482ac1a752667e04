// Escape over an interstitial: nothing until the close button shows, then a tap on it, so the ad
// is reported closed as by the button.

#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdPanel.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/host/BackKey.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
TEST(AdPanelBackKey, EscapeWaitsForTheCloseButtonThenClosesTheAdAsTheButtonDoes) {
    LogSinks::SetStderr(false);
    const AdNetworkSettings saved = AdNetwork::Settings();
    AdNetwork::Settings() = AdNetworkSettings{};
    AdNetwork::Settings().loadLatencySeconds = 0.2f;
    AdNetwork::Settings().closeButtonDelaySeconds = 1.0f;
    AdNetwork::Reset();
    {
        Engine engine;
        engine.AddScene("Blank", [](Scene&) {});
        engine.LoadSceneNow("Blank");
        std::vector<std::string> heard;
        auto ad = InterstitialAd::Create("unit/1");
        ad->OnAdClosed.Add([&heard](InterstitialAd&, const AdEventArgs&) { heard.push_back("closed"); });
        ad->LoadAd(AdRequest::Builder().Build());
        engine.RunFor(0.3);
        ad->Show();
        ASSERT_FALSE(engine.scene().FindObjectsOfType<AdPanel>().empty());

        EXPECT_TRUE(BackKey::Press()) << "the ad holds Escape";
        engine.StepFrames(5);
        EXPECT_FALSE(engine.scene().FindObjectsOfType<AdPanel>().empty()) << "no close before the button shows";
        EXPECT_TRUE(heard.empty());

        engine.RunFor(1.0);
        EXPECT_TRUE(BackKey::Press());
        engine.StepFrames(2);  // the press, then the release on the button
        EXPECT_TRUE(engine.scene().FindObjectsOfType<AdPanel>().empty());
        engine.Step();  // the network tells of the close at its next pump
        EXPECT_EQ(heard, std::vector<std::string>{"closed"});
        EXPECT_FALSE(BackKey::Press()) << "the closed ad let go of Escape";
    }
    AdNetwork::Settings() = saved;
    AdNetwork::Reset();
}
}  // namespace
