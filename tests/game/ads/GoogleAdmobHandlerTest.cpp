/*
 * Drives the interstitial ad handler against the simulated network, from request through load,
 * level end and close to the next request. Each level end adds one to a stored count, and a loaded
 * ad is shown once the count is above adShowPeriod; closing it stores 0. The expected times come
 * from three delays: one second before the first request, the fixture's 0.5 seconds of load
 * latency, and 30 seconds between a failure and its retry. Settings in adsSettings must be written
 * before LoadAdsScene, because the scene builder reads them during the load.
 */
#include "game/ads/AdConsent.h"
#include "engine/ads/MobileAds.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ads/AdsFixture.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>

#include <unistd.h>

namespace {

using Extras = std::map<std::string, std::string>;

class GoogleAdmobHandlerTest : public AdsFixture {};

TEST_F(GoogleAdmobHandlerTest, PeriodZeroShowsAtEveryLevelEndAndClosingRequestsAtOnce) {
    adsSettings.adShowPeriod = 0;
    LoadAdsScene();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Enough for the first round's one second wait and 0.5 of loading. In the second round the
        // request has already gone out at the close, so only the loading remains.
        engine.RunFor(2.0);
        ASSERT_TRUE(ads.handler->interstitial && ads.handler->interstitial->IsLoaded());
        LevelEnd();
        EXPECT_TRUE(log.Contains(CountLine(1)));
        EXPECT_TRUE(AdOnScreen());
        // Taken while the ad is still up, so the one extra request below belongs to the close.
        const size_t before = Requests();

        ASSERT_TRUE(CloseAd());
        // The first frame after the close stored 0 and sent the next request.
        EXPECT_EQ(StoredCount(), 0);
        ASSERT_EQ(Requests(), before + 1);
        EXPECT_DOUBLE_EQ(AdNetwork::Requests().back().realTime, engine.time().realTime);
    }
    // The line for 1 appears in both rounds only because the close set the count back to 0;
    // otherwise the second round would log 2.
    EXPECT_EQ(log.Count(CountLine(1)), 2);
}

TEST_F(GoogleAdmobHandlerTest, CountOfLevelEndsSurvivesARestartAndTheThirdShowsTheAd) {
    // The process id keeps test processes running side by side from sharing one store file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("homestead-ads-" + std::to_string(::getpid()) + ".json")).string();
    std::filesystem::remove(path);
    bool shownAtLastEnd = false;
    // One call stands for one run of the app. Locals are destroyed in reverse order, so the engine
    // goes first, then the preferences scope, then the store, and the next call opens the file
    // after all of them are gone. A failed ASSERT leaves only this lambda, not the test.
    auto runWithStore = [&](int levelEnds) {
        PrefsOpenResult opened = PrefsStore::Open(path);
        ASSERT_TRUE(opened.store) << opened.error;
        ScopedPlayerPrefs use(*opened.store);
        Engine app;
        app.AddScene("Ads", [this](Scene& s) { BuildScene(s); });
        app.LoadSceneNow("Ads");
        app.RunFor(2.0);
        for (int i = 0; i < levelEnds; ++i) {
            LevelEnd();
        }
        // AdOnScreen() looks at the fixture's engine, so the same question is put to this local
        // one here.
        const Canvas* top = app.scene().ui().TopBlockingCanvas();
        shownAtLastEnd = top != nullptr && top->gameObject().name == AdPanel::ObjectName;
    };
    runWithStore(2);
    EXPECT_FALSE(shownAtLastEnd) << "two level ends do not pass the period of 2";
    // The stored 2 becomes 3, which is above the period of 2. Had the count been lost it would be
    // 1 and no ad would show.
    runWithStore(1);
    EXPECT_TRUE(log.Contains(CountLine(3)));
    EXPECT_TRUE(shownAtLastEnd);
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".lock");
}

// An empty consent means the key is never written, 1 is personalised and 2 is declined. The extras
// must match exactly, so an empty map means that none may be sent.
struct RequestCase {
    const char* name;
    bool publishing;
    std::optional<int> consent;
    Extras extras;
    bool testDevice;
};

TEST_F(GoogleAdmobHandlerTest, ModeAndConsentShapeTheRequest) {
    // When publishing, npa=1 is sent unless the answer is 1, so silence counts as a refusal. In
    // test mode the answer changes nothing: no extras, and the device is listed as a test device.
    const RequestCase cases[] = {
        {"publishing, never answered", true, std::nullopt, {{"npa", "1"}}, false},
        {"publishing, personalised", true, 1, {}, false},
        {"publishing, declined", true, 2, {{"npa", "1"}}, false},
        {"test, never answered", false, std::nullopt, {}, true},
        {"test, declined", false, 2, {}, true},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the answer and the request list would otherwise carry over from the row before, and
        // the counts of 0 and 1 below would be wrong.
        PlayerPrefs::DeleteAll();
        AdNetwork::Reset();
        if (c.consent) {
            PlayerPrefs::SetInt(AdConsent::AdConsentTag, *c.consent);
        }
        adsSettings.publishingApp = c.publishing;
        LoadAdsScene();
        engine.RunFor(0.9);
        EXPECT_EQ(Requests(), 0u) << "the first request waits a second of real time";
        engine.RunFor(0.2);
        ASSERT_EQ(Requests(), 1u);
        const AdRequestRecord& sent = AdNetwork::Requests().front();
        EXPECT_EQ(sent.adUnitId, c.publishing ? AppUnit : GoogleDataHolder::AdmobData::TEST_InterstitialAdUnitID);
        EXPECT_EQ(sent.extras, c.extras);
        EXPECT_EQ(sent.testDevices, c.testDevice ? std::vector<std::string>{TestDevice} : std::vector<std::string>{});
        // The test rows run after the publishing ones, so this also shows that an earlier
        // initialisation does not linger.
        EXPECT_EQ(MobileAds::IsInitialized(), c.publishing);
        EXPECT_EQ(MobileAds::AppId(), c.publishing ? AppId : "");
    }
    // What would be sent is on the log.
    EXPECT_TRUE(log.Contains("Ad network: request for unit " + AppUnit + "; extras: npa=1; test devices: none"));
    EXPECT_TRUE(log.Contains("Ad network: request for unit ca-app-pub-3940256099942544/1033173712; extras: none; "
                             "test devices: " + TestDevice));
}

TEST_F(GoogleAdmobHandlerTest, ConsentAnsweredInASceneCountsFromTheNextLoad) {
    adsSettings.publishingApp = true;
    // With every load failing, a retry follows, which gives a second request inside the same scene
    // to compare with the first.
    AdNetwork::Settings().failRate = 1.0f;
    LoadAdsScene();
    ASSERT_TRUE(ads.consentPanel->activeInHierarchy());
    engine.scene().Find("PersonalizedAdsButton")->GetComponent<Button>()->Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt(AdConsent::AdConsentTag), 1);
    EXPECT_FALSE(ads.consentPanel->activeInHierarchy());

    // The request goes out at about 1 second, fails at 1.5 and is repeated at 31.5. Both still
    // carry npa=1 although the answer is already stored, since a new answer counts only from the
    // next load.
    engine.RunFor(33.0);  // the first request, its failure, and the retry
    ASSERT_EQ(Requests(), 2u);
    for (const AdRequestRecord& sent : AdNetwork::Requests()) {
        EXPECT_EQ(sent.extras, (Extras{{"npa", "1"}}));
    }

    LoadAdsScene();
    engine.Step();
    EXPECT_FALSE(ads.consentPanel->activeInHierarchy()) << "asked once per installation";
    engine.RunFor(1.1);
    ASSERT_EQ(Requests(), 3u);
    EXPECT_TRUE(AdNetwork::Requests().back().extras.empty());
}

TEST_F(GoogleAdmobHandlerTest, FailedLoadShowsNothingStillCountsAndRetriesOnce30SecondsLater) {
    adsSettings.adShowPeriod = 0;
    adsSettings.publishingApp = true;
    AdNetwork::Settings().failRate = 1.0f;
    LoadAdsScene();
    engine.RunFor(2.0);
    ASSERT_EQ(Failures(), 1);
    // Both counts are above the period of 0, but with no ad loaded nothing opens. Nothing is
    // closed either, so the count stays at 2.
    LevelEnd();
    LevelEnd();
    EXPECT_FALSE(AdOnScreen());
    EXPECT_TRUE(log.Contains(CountLine(2)));
    EXPECT_EQ(StoredCount(), 2);

    // This reaches about 29 seconds, short of the retry due at 31.5; the next 3.5 seconds go past
    // it.
    engine.RunFor(27.0);
    EXPECT_EQ(Requests(), 1u);
    engine.RunFor(3.5);
    ASSERT_EQ(Requests(), 2u) << "one failure, one retry";
    // From request to request it is 0.5 seconds of latency plus the 30 second wait.
    EXPECT_NEAR(AdNetwork::Requests().back().realTime - AdNetwork::Requests().front().realTime, 30.5, 0.05);
}

TEST_F(GoogleAdmobHandlerTest, CountHeldAtTheLargestIntStaysThereInsteadOfWrapping) {
    PlayerPrefs::SetInt("ShowedAdCount", std::numeric_limits<int>::max());
    LoadAdsScene();
    // No ad has been requested yet, so no close can reset the count. Adding one to the largest int
    // would be signed overflow, which is undefined in C++.
    LevelEnd();
    EXPECT_EQ(StoredCount(), std::numeric_limits<int>::max());
    EXPECT_TRUE(log.Contains(CountLine(std::numeric_limits<int>::max())));
}

TEST_F(GoogleAdmobHandlerTest, TenMinutesOfFailuresKeepOneRetryAtATimeAndTheFirstSuccessEndsThem) {
    adsSettings.adShowPeriod = 0;
    adsSettings.publishingApp = true;
    AdNetwork::Settings().failRate = 1.0f;
    LoadAdsScene();
    // Gathered over some ten minutes of frames and checked once, so that a fault gives one failure
    // instead of one per frame.
    bool alwaysOne = true;
    while (engine.time().realTime < 600.0) {
        engine.Step();
        const int sent = static_cast<int>(Requests());
        const int failed = Failures();
        // Each request either failed or is the one load in flight; nothing else is waiting.
        alwaysOne = alwaysOne && (sent == failed || (sent == failed + 1 && AdNetwork::PendingLoads() == 1));
    }
    EXPECT_TRUE(alwaysOne);
    const auto& sent = AdNetwork::Requests();
    ASSERT_GE(sent.size(), 2u);
    for (size_t i = 1; i < sent.size(); ++i) {
        EXPECT_NEAR(sent[i].realTime - sent[i - 1].realTime, 30.5, 0.05) << "request " << i;
    }
    // Requests leave at 1 second and every 30.5 after it: the twentieth at about 580.5, the next
    // not before 611.
    EXPECT_EQ(sent.size(), 20u);

    AdNetwork::Settings().failRate = 0.0f;
    // The retry already waiting goes out at about 611 and loads half a second later, well inside
    // these 31 seconds.
    engine.RunFor(31.0);
    ASSERT_TRUE(ads.handler->interstitial->IsLoaded());
    const size_t afterRecovery = Requests();
    // Long enough for almost four more retries, had the success not ended them.
    engine.RunFor(120.0);
    EXPECT_EQ(Requests(), afterRecovery) << "a loaded ad asks for nothing more";
    LevelEnd();
    EXPECT_TRUE(AdOnScreen());
}

}  // namespace
