/*
 * Builds the network's settings by starting from the struct's defaults and overwriting a field
 * only when its variable is present, parses and lies in range. The variables arrive through a
 * lookup function, so a caller can supply values without touching the process environment. Each
 * variable is judged by itself: a bad one costs a warning and leaves the others in effect.
 */
#include "engine/ads/AdNetworkSettings.h"

#include "engine/log/Debug.h"
#include "engine/text/ParseNumber.h"

#include <cstdlib>

namespace {
void ReadSeconds(const EnvironmentLookup& lookup, const char* name, float& field) {
    const std::optional<std::string> text = lookup(name);
    if (!text) {
        return;
    }
    const std::optional<float> value = ParseNumber<float>(*text);
    // The negated comparison also turns away NaN, for which a plain "below zero" test would be
    // false.
    if (!value || !(*value >= 0.0f) || *value > 86400.0f) {
        Debug::LogWarning(std::string(name) + " = '" + *text + "' is not a number of seconds from 0 to 86400; it is ignored");
        return;
    }
    field = *value;
}
}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    // Copied, because the pointer from getenv can go stale when the environment changes.
    return std::string(value);
}

AdNetworkSettings AdNetworkSettingsFrom(const EnvironmentLookup& lookup) {
    AdNetworkSettings settings;
    ReadSeconds(lookup, "HOMESTEAD_ADS_LATENCY", settings.loadLatencySeconds);
    ReadSeconds(lookup, "HOMESTEAD_ADS_CLOSE_DELAY", settings.closeButtonDelaySeconds);
    if (const std::optional<std::string> text = lookup("HOMESTEAD_ADS_FAIL_RATE")) {
        const std::optional<float> rate = ParseNumber<float>(*text);
        if (rate && *rate >= 0.0f && *rate <= 1.0f) {
            settings.failRate = *rate;
        } else {
            Debug::LogWarning("HOMESTEAD_ADS_FAIL_RATE = '" + *text + "' is not a share from 0 to 1; it is ignored");
        }
    }
    if (const std::optional<std::string> text = lookup("HOMESTEAD_ADS_SEED")) {
        if (const std::optional<std::uint64_t> seed = ParseNumber<std::uint64_t>(*text)) {
            settings.seed = *seed;
        } else {
            Debug::LogWarning("HOMESTEAD_ADS_SEED = '" + *text + "' is not a whole number; it is ignored");
        }
    }
    return settings;
}
