/*
 * Keeps the application ID in one function-local static. A non-empty ID is the whole record of
 * being initialised, so clearing it undoes the start-up, and a later Initialize with another ID
 * replaces the first.
 */
#include "engine/ads/MobileAds.h"

#include "engine/log/Debug.h"

namespace {
std::string& InitializedAppId() {
    static std::string id;
    return id;
}
}  // namespace

namespace MobileAds {
void Initialize(const std::string& appId) {
    if (appId.empty()) {
        Debug::LogError("Ad network: cannot initialise without an application ID");
        return;
    }
    InitializedAppId() = appId;
    Debug::Log("Ad network: initialised with application ID " + appId);
}

bool IsInitialized() { return !InitializedAppId().empty(); }

const std::string& AppId() { return InitializedAppId(); }
}  // namespace MobileAds

namespace MobileAdsDetail {
void Forget() { InitializedAppId().clear(); }
}  // namespace MobileAdsDetail
