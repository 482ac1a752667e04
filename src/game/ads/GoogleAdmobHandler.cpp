/*
 * Drives an interstitial through a loop of request, show and new request. Awake starts a delayed
 * first request; a failed load starts a delayed retry and a closed ad asks for the next one at
 * once, so both lead back to RequestInterstitial. Level-end events reach ShowInterstitialAd while
 * the component is enabled, and it works on the interstitial and the stored count that the loop
 * also changes.
 */
#include "game/ads/GoogleAdmobHandler.h"

#include "game/ads/AdConsent.h"
#include "game/ads/GoogleDataHolder.h"
#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/MobileAds.h"
#include "engine/device/DeviceId.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/prefs/PlayerPrefs.h"

#include <limits>

using EventAggregation::EventAggregator;

namespace {
constexpr float FirstRequestDelaySeconds = 1.0f;
constexpr float RetryDelaySeconds = 30.0f;
}  // namespace

void GoogleAdmobHandler::Awake() {
    Initialize();
    // Read before the routine starts, because RequestInterstitial decides by `personalized` what
    // to ask for.
    CheckPersonalization();
    StartRoutine(LateAdRequest());
}

void GoogleAdmobHandler::OnEnable() { SubscribeToNecessaryEvents(); }

void GoogleAdmobHandler::OnDisable() {
    EventAggregator::Unsubscribe<OnFinish>(this, &GoogleAdmobHandler::ShowInterstitialAd);
    EventAggregator::Unsubscribe<OnPlayerDie>(this, &GoogleAdmobHandler::ShowInterstitialAd);
}

void GoogleAdmobHandler::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnFinish>(this, &GoogleAdmobHandler::ShowInterstitialAd);
    EventAggregator::Subscribe<OnPlayerDie>(this, &GoogleAdmobHandler::ShowInterstitialAd);
}

void GoogleAdmobHandler::Initialize() {
    if (publishingApp) {
        MobileAds::Initialize(GoogleDataHolder::AdmobData::AppID());
    }
}

// No answer reads as 0 and a refusal as 2, so both give false. An answer stored later has no
// effect until this runs again.
void GoogleAdmobHandler::CheckPersonalization() { personalized = PlayerPrefs::GetInt(AdConsent::AdConsentTag, 0) == 1; }

void GoogleAdmobHandler::RequestInterstitial() {
    AdRequest::Builder builder;
    if (publishingApp) {
        interstitial = InterstitialAd::Create(GoogleDataHolder::AdmobData::InterstitialAdUnitID());
        // The extra npa=1 asks the network for non-personalised ads; test requests go out without
        // it.
        if (!personalized) {
            builder.AddExtra("npa", "1");
        }
    } else {
        interstitial = InterstitialAd::Create(GoogleDataHolder::AdmobData::TEST_InterstitialAdUnitID);
        builder.AddTestDevice(DeviceUniqueIdentifier());
    }
    interstitial->LoadAd(builder.Build());
    // The network answers from a later frame, never inside LoadAd, so registering after the load
    // misses nothing.
    const Ref<GoogleAdmobHandler> self = this;
    // The handlers capture a Ref and test it on each call, because the ad may report after this
    // component is gone.
    interstitial->OnAdFailedToLoad.Add([self](InterstitialAd& sender, const AdFailedToLoadEventArgs& arguments) {
        if (self) {
            self->Interstitial_OnAdFailedToLoad(sender, arguments);
        }
    });
    interstitial->OnAdClosed.Add([self](InterstitialAd& sender, const AdEventArgs& arguments) {
        if (self) {
            self->Interstitial_OnAdClosed(sender, arguments);
        }
    });
}

Routine GoogleAdmobHandler::LateAdRequest() {
    co_await WaitForSecondsRealtime{FirstRequestDelaySeconds};
    RequestInterstitial();
}

Routine GoogleAdmobHandler::DelayedInterstitialAdRequest() {
    // Real time, so a paused or slowed game clock does not hold up the retry.
    co_await WaitForSecondsRealtime{RetryDelaySeconds};
    RequestInterstitial();
}

void GoogleAdmobHandler::Interstitial_OnAdFailedToLoad(InterstitialAd&, const AdFailedToLoadEventArgs&) {
    StartRoutine(DelayedInterstitialAdRequest());
}

void GoogleAdmobHandler::Interstitial_OnAdClosed(InterstitialAd&, const AdEventArgs&) {
    // The count restarts when the ad is closed, not when it is due, so a level end that finds no
    // loaded ad loses nothing.
    PlayerPrefs::SetInt(ShowedAdCountTag, 0);
    RequestInterstitial();
}

void GoogleAdmobHandler::ShowInterstitialAd() {
    // An edited store could hold the largest int: the count stops there instead of overflowing.
    const int stored = PlayerPrefs::GetInt(ShowedAdCountTag, 0);
    const int count = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    PlayerPrefs::SetInt(ShowedAdCountTag, count);
    Debug::Log(Format("<color=yellow> {0} == {1} </color>", {ShowedAdCountTag, Str(count)}));
    // Strictly greater: with adShowPeriod 3 and a count starting at 0, level ends 1 to 3 are only
    // counted and the 4th shows the ad. If none is loaded then, the 5th tries again.
    if (count > adShowPeriod && interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
    }
}
