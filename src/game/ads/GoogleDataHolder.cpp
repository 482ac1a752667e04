/*
 * Reads the ad configuration from environment variables and hands out one shared, writable copy of
 * it. AdmobSettings builds that copy on its first call and keeps it, so later changes to the
 * environment do not reach it.
 */
#include "game/ads/GoogleDataHolder.h"

#include "engine/log/Debug.h"

#include <cstdlib>

namespace {
// getenv gives null for an unset variable, which std::string must not be built from; unset and
// empty therefore look the same to the caller.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}
}  // namespace

AdmobConfiguration AdmobConfigurationFromEnvironment() {
    AdmobConfiguration config;
    config.appId = Variable("HOMESTEAD_ADMOB_APP_ID");
    config.interstitialAdUnitId = Variable("HOMESTEAD_ADMOB_INTERSTITIAL_ID");
    const std::string mode = Variable("HOMESTEAD_ADS_MODE");
    // The match is exact: "Publish" gets the warning and test mode, while an unset mode gives test
    // mode silently.
    if (mode == "publish") {
        config.publishingApp = true;
    } else if (!mode.empty() && mode != "test") {
        Debug::LogWarning("HOMESTEAD_ADS_MODE = '" + mode + "' is neither test nor publish; ads run in test mode");
    }
    if (config.publishingApp && (config.appId.empty() || config.interstitialAdUnitId.empty())) {
        Debug::LogWarning(
            "Publishing ads without HOMESTEAD_ADMOB_APP_ID and HOMESTEAD_ADMOB_INTERSTITIAL_ID: the ad network will "
            "refuse the requests");
    }
    return config;
}

AdmobConfiguration& AdmobSettings() {
    static AdmobConfiguration config = AdmobConfigurationFromEnvironment();
    return config;
}
