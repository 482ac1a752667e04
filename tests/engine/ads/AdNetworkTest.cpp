#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdNetworkPump.h"
#include "engine/ads/AdPanel.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string Unit = "unit/1";

// Counts the presses game code sees.
class PressProbe : public Component {
public:
    int presses = 0;
    void Update() override {
        if (Input::GetMouseButtonDown(0)) {
            ++presses;
        }
    }
};

class AdNetworkTest : public ::testing::Test {
protected:
    AdNetworkTest() : saved(AdNetwork::Settings()) {
        LogSinks::SetStderr(false);
        AdNetwork::Settings() = AdNetworkSettings{};
        AdNetwork::Settings().loadLatencySeconds = 0.5f;
        AdNetwork::Reset();
        engine.AddScene("Blank", [this](Scene& s) { probe = &s.CreateGameObject("Probe").AddComponent<PressProbe>(); });
        engine.LoadSceneNow("Blank");
    }
    ~AdNetworkTest() override {
        AdNetwork::Settings() = saved;
        AdNetwork::Reset();
    }

    // An ad whose notifications are written into `heard`.
    std::shared_ptr<InterstitialAd> Listened(std::vector<std::string>& heard) {
        auto ad = InterstitialAd::Create(Unit);
        ad->OnAdLoaded.Add([&heard](InterstitialAd&, const AdEventArgs&) { heard.push_back("loaded"); });
        ad->OnAdFailedToLoad.Add(
            [&heard](InterstitialAd&, const AdFailedToLoadEventArgs& e) { heard.push_back("failed: " + e.Message); });
        ad->OnAdClosed.Add([&heard](InterstitialAd&, const AdEventArgs&) { heard.push_back("closed"); });
        return ad;
    }

    void Tap(const std::string& buttonName) {
        GameObject* button = engine.scene().Find(buttonName);
        ASSERT_NE(button, nullptr);
        const Vector2 c = button->GetComponent<RectTransform>()->GetCanvasRect().center();
        engine.input().PointerDown(c.x, c.y);
        engine.Step();
        engine.input().PointerUp();
        engine.Step();
    }

    bool Overlay() { return engine.scene().ui().TopBlockingCanvas() != nullptr; }

    LogCapture log;
    Engine engine;
    Ref<PressProbe> probe;

private:
    AdNetworkSettings saved;
};

TEST_F(AdNetworkTest, LoadCompletesAfterItsLatencyFromTheFrameNeverInsideTheCall) {
    std::vector<std::string> heard;
    auto ad = Listened(heard);
    ad->LoadAd(AdRequest::Builder().AddExtra("npa", "1").AddTestDevice("dev").Build());
    EXPECT_TRUE(heard.empty());
    EXPECT_NE(engine.scene().FindObjectOfType<AdNetworkPump>(), nullptr) << "the request brought its pump";
    EXPECT_TRUE(log.Contains("Ad network: request for unit unit/1; extras: npa=1; test devices: dev"));
    engine.RunFor(0.45);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(ad->IsLoaded());
    engine.RunFor(0.1);
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(AdNetwork::PendingLoads(), 0);

    // An ad dropped while loading hears nothing and leaves nothing pending.
    std::vector<std::string> dropped;
    auto other = Listened(dropped);
    other->LoadAd(AdRequest::Builder().Build());
    EXPECT_EQ(AdNetwork::PendingLoads(), 1);
    other.reset();
    EXPECT_EQ(AdNetwork::PendingLoads(), 0);
    engine.RunFor(1.0);
    EXPECT_TRUE(dropped.empty());
}

TEST_F(AdNetworkTest, FailuresFollowTheNetworksOwnSeedAndLeaveTheGameSequenceAlone) {
    AdNetwork::Settings().failRate = 0.5f;
    AdNetwork::Settings().seed = 42;
    auto outcomes = [&] {
        AdNetwork::Reset();
        std::vector<std::string> heard;
        std::vector<std::shared_ptr<InterstitialAd>> held;
        for (int i = 0; i < 24; ++i) {
            held.push_back(Listened(heard));
            held.back()->LoadAd(AdRequest::Builder().Build());
        }
        engine.RunFor(0.6);
        return heard;
    };
    Random::InitState(9);
    const std::vector<std::string> first = outcomes();
    const float gameDraw = Random::value();
    Random::InitState(9);
    EXPECT_EQ(Random::value(), gameDraw) << "ad loads drew from the game's generator";
    EXPECT_EQ(outcomes(), first);
    ASSERT_EQ(first.size(), 24u);
    const auto failed = std::count(first.begin(), first.end(), "failed: No fill");
    EXPECT_GT(failed, 0);
    EXPECT_LT(failed, 24);
}

// A run of thousands of levels sends thousands of requests: the network keeps the last few and a
// count, and nothing of a request outlives its answer.
TEST_F(AdNetworkTest, KeepsOnlyTheLastRequestsAndCountsThemAll) {
    auto ad = InterstitialAd::Create(Unit);
    const int sent = 5000;
    for (int i = 0; i < sent; ++i) {
        ad->LoadAd(AdRequest::Builder().AddExtra("n", std::to_string(i)).Build());
        engine.Step();
    }
    engine.RunFor(2.0);
    EXPECT_EQ(AdNetwork::RequestCount(), sent);
    ASSERT_EQ(AdNetwork::Requests().size(), AdNetwork::KeptRequests);
    EXPECT_EQ(AdNetwork::Requests().back().extras.at("n"), std::to_string(sent - 1));
    EXPECT_EQ(AdNetwork::Requests().front().extras.at("n"), std::to_string(sent - static_cast<int>(AdNetwork::KeptRequests)));
    EXPECT_EQ(AdNetwork::PendingLoads(), 0);
}

TEST_F(AdNetworkTest, ShownAdTakesEveryPressUntilItsCloseButtonIsTapped) {
    AdNetwork::Settings().closeButtonDelaySeconds = 2.0f;
    std::vector<std::string> heard;
    auto ad = Listened(heard);
    ad->Show();
    EXPECT_FALSE(Overlay()) << "an ad that is not loaded is not shown";
    EXPECT_TRUE(log.Contains("Ad network: the ad of unit unit/1 is not loaded and cannot be shown"));

    ad->LoadAd(AdRequest::Builder().Build());
    engine.RunFor(0.6);
    ad->Show();
    ASSERT_TRUE(Overlay());
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";
    ad->Show();
    EXPECT_EQ(engine.scene().FindObjectsOfType<AdPanel>().size(), 1u);

    engine.input().PointerDown(540.0f, 960.0f);
    engine.Step();
    engine.input().PointerUp();
    engine.Step();
    EXPECT_EQ(probe->presses, 0);
    EXPECT_EQ(engine.scene().Find(AdPanel::CloseButtonName), nullptr) << "no close button before the countdown";

    engine.RunFor(2.0);
    ASSERT_NE(engine.scene().Find(AdPanel::CloseButtonName), nullptr);
    Tap(AdPanel::CloseButtonName);
    EXPECT_EQ(probe->presses, 0) << "the tap that closes the ad is the ad's";
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded"}));
    engine.Step();  // the network tells of the close at its next pump, in the frame after
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "closed"}));

    engine.input().PointerDown(540.0f, 960.0f);
    engine.Step();
    engine.input().PointerUp();
    engine.Step();
    EXPECT_EQ(probe->presses, 1);
}

TEST(AdNetworkSettingsTest, EnvironmentOverridesDefaultsAndBadValuesAreReported) {
    LogSinks::SetStderr(false);
    LogCapture log;
    const std::map<std::string, std::string> env{{"HOMESTEAD_ADS_LATENCY", "2.5"},
                                                 {"HOMESTEAD_ADS_FAIL_RATE", "1.5"},
                                                 {"HOMESTEAD_ADS_CLOSE_DELAY", "soon"},
                                                 {"HOMESTEAD_ADS_SEED", "77"}};
    const AdNetworkSettings s = AdNetworkSettingsFrom([&](const std::string& name) -> std::optional<std::string> {
        const auto it = env.find(name);
        return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    EXPECT_EQ(s.loadLatencySeconds, 2.5f);
    EXPECT_EQ(s.failRate, 0.0f);
    EXPECT_EQ(s.closeButtonDelaySeconds, 2.0f);
    EXPECT_EQ(s.seed, 77u);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
}

}  // namespace
