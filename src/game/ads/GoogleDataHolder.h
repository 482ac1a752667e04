#pragma once

#include <string>

// The ad identifiers of the build. The app's own IDs are configuration, never in the source:
//   HOMESTEAD_ADMOB_APP_ID           the application ID (publishing mode initialises with it)
//   HOMESTEAD_ADMOB_INTERSTITIAL_ID  the interstitial ad unit ID (publishing mode requests it)
//   HOMESTEAD_ADS_MODE=test|publish  which of the two modes the ad scenes are built in
// read from the environment at first use; tests and tools write AdmobSettings() directly.
struct AdmobConfiguration {
    std::string appId;
    std::string interstitialAdUnitId;
    bool publishingApp = false;
};

AdmobConfiguration& AdmobSettings();

// The configuration above from the process environment; an unknown mode is reported as a
// warning and gives test mode.
AdmobConfiguration AdmobConfigurationFromEnvironment();

struct GoogleDataHolder {
    struct AdmobData {
        static const std::string& AppID() { return AdmobSettings().appId; }
        static const std::string& InterstitialAdUnitID() { return AdmobSettings().interstitialAdUnitId; }
        // The ad network's published test interstitial unit.
        // Contract: docs/CONTRACT.md (the network's test unit).
        static constexpr const char* TEST_InterstitialAdUnitID = "ca-app-pub-3940256099942544/1033173712";
    };
};
