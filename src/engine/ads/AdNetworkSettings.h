#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// How the simulated ad network behaves. Tests set the fields of AdNetwork::Settings() directly;
// a run takes them from the environment when the network is first used:
//   HOMESTEAD_ADS_LATENCY      real seconds a load takes before it completes (default 1)
//   HOMESTEAD_ADS_FAIL_RATE    share of loads that fail, 0 to 1 (default 0)
//   HOMESTEAD_ADS_CLOSE_DELAY  real seconds before a shown ad offers its close button (default 2)
//   HOMESTEAD_ADS_SEED         seed of the network's own generator (default 1)
struct AdNetworkSettings {
    float loadLatencySeconds = 1.0f;
    float failRate = 0.0f;
    float closeButtonDelaySeconds = 2.0f;
    std::uint64_t seed = 1;
};

// Reads one variable; empty when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The process environment, for AdNetworkSettingsFrom.
std::optional<std::string> ProcessEnvironment(const std::string& name);

// The defaults, overridden by whichever variables above are set. A value that does not read as a
// number in range is reported as a warning on the log, and the default stays.
AdNetworkSettings AdNetworkSettingsFrom(const EnvironmentLookup& lookup);
