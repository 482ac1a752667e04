#include "game/ads/AdConsent.h"

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void AdConsent::Start() {
    // Asked again before its first frame: the player wants the question, stored answer or not.
    if (Answered() && !askedAgain) {
        gameObject().SetActive(false);
    }
}

void AdConsent::SaveAdConsent(bool personalized) {
    PlayerPrefs::SetInt(AdConsentTag, personalized ? 1 : 2);
    askedAgain = false;
    gameObject().SetActive(false);
}

void AdConsent::AskAgain() {
    askedAgain = true;
    gameObject().SetActive(true);
}

bool AdConsent::IsAsking() const { return gameObject().activeInHierarchy(); }

bool AdConsent::Answered() { return PlayerPrefs::HasKey(AdConsentTag); }

bool OpenConsentDialog(Scene& scene) {
    AdConsent* consent = scene.FindObjectOfType<AdConsent>(true);
    if (consent == nullptr) {
        Debug::LogWarning("No consent question in this scene to ask again");
        return false;
    }
    consent->AskAgain();
    return true;
}
