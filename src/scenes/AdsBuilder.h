#pragma once

#include "game/ads/GoogleDataHolder.h"
#include "engine/scene/Object.h"

class AdConsent;
class GameObject;
class GoogleAdmobHandler;
class Scene;
class Transform;

// How a scene shows ads.
struct AdsSceneSettings {
    // Level ends that pass without an ad before one is shown.
    int adShowPeriod = 2;
    // The app's own ad identifiers instead of the network's test unit; HOMESTEAD_ADS_MODE=publish
    // turns it on for a build (see GoogleDataHolder.h).
    bool publishingApp = AdmobSettings().publishingApp;
};

// Object names (bots find them by name): "GoogleAdmobHandler", "AdNetwork", and the consent
// question "AdConsentPanel" (a root canvas) with "PersonalizedAdsButton" and
// "NonPersonalizedAdsButton".
struct AdsSceneHandles {
    Ref<GoogleAdmobHandler> handler;
    Ref<AdConsent> consent;
    Ref<GameObject> consentPanel;
};

// Interstitials between levels and the consent question for a scene: the ad handler, the ad
// network's pump, and the consent question. Call it after AddLevelFlow, so the win and lose
// panels are up before an ad covers them.
AdsSceneHandles AddAdsToScene(Scene& scene, const AdsSceneSettings& settings = {});

// The consent question alone (the menu has no level ends to show ads at): a modal of its own over
// the whole screen, shown until answered when the store holds no answer.
AdsSceneHandles AddConsentQuestion(Scene& scene);
