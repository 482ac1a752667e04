#pragma once

#include "core/events/IEventSubscriber.h"
#include "core/services/Singleton.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>

// Keeps one interstitial loaded and shows it between levels: every level end (won or lost) is
// counted in the store, and once the count passes adShowPeriod a loaded ad is shown. Closing the
// ad restarts the count. A failed load is retried after 30 real seconds, for as long as loads
// fail. In publishing mode it asks for the app's own ad unit, non-personalised unless the player
// allowed otherwise; in test mode for the network's test unit, on this device as a test device.
class GoogleAdmobHandler : public Singleton::Singleton<GoogleAdmobHandler>,
                           public EventAggregation::IEventSubscriber {
public:
    // Contract: docs/CONTRACT.md (store keys).
    inline static const std::string ShowedAdCountTag = "ShowedAdCount";

    // Set in the scene.
    int adShowPeriod = 0;
    bool publishingApp = false;

    // The latest interstitial requested; none until the first request.
    std::shared_ptr<InterstitialAd> interstitial;
    // The stored consent was "personalised", read once when the handler is created.
    bool personalized = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SubscribeToNecessaryEvents() override;
    // A level end: counts it and shows the ad when due.
    void ShowInterstitialAd();

    void Initialize();
    void CheckPersonalization();
    void RequestInterstitial();
    Routine LateAdRequest();
    Routine DelayedInterstitialAdRequest();

    void Interstitial_OnAdClosed(InterstitialAd& sender, const AdEventArgs& arguments);
    void Interstitial_OnAdFailedToLoad(InterstitialAd& sender, const AdFailedToLoadEventArgs& arguments);
};
