#pragma once

#include <string>

// The ad network's start-up, as a publishing app calls it. Loads work without it (test ads need
// no application ID); the network only remembers the ID for the log and for tests.
namespace MobileAds {
// An empty ID is refused with an error on the log.
void Initialize(const std::string& appId);
bool IsInitialized();
// Empty until initialised.
const std::string& AppId();
}  // namespace MobileAds

namespace MobileAdsDetail {
// For AdNetwork::Reset.
void Forget();
}  // namespace MobileAdsDetail
