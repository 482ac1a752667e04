/*
 * Asks the ad question by switching this component's own game object on and off, and keeps the
 * answer in PlayerPrefs. OpenConsentDialog finds the component and passes it a callback, AskAgain
 * stores that and activates the object, and SaveAdConsent writes the answer, hides the object and
 * runs the callback last.
 */
#include "game/ads/AdConsent.h"

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include <utility>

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
    // The callback is moved out of the member before it runs, so it runs once per request and may
    // itself call AskAgain with a new one.
    if (auto next = std::exchange(then, {})) {
        next();
    }
}

void AdConsent::AskAgain(std::function<void()> afterAnswer) {
    // Set before the activation below: a Start that first runs because of it would otherwise hide
    // an answered question again.
    askedAgain = true;
    then = std::move(afterAnswer);
    if (currentAnswer) {
        currentAnswer->text = CurrentConsentText();
    }
    gameObject().SetActive(true);
}

std::string CurrentConsentText() {
    if (!AdConsent::Answered()) {
        return "";
    }
    return PlayerPrefs::GetInt(AdConsent::AdConsentTag, 0) == 1 ? "Your answer now: personalised ads"
                                                                : "Your answer now: non-personalised ads";
}

bool AdConsent::IsAsking() const { return gameObject().activeInHierarchy(); }

bool AdConsent::Answered() { return PlayerPrefs::HasKey(AdConsentTag); }

bool OpenConsentDialog(Scene& scene, std::function<void()> afterAnswer) {
    AdConsent* consent = scene.FindObjectOfType<AdConsent>(true);
    if (consent == nullptr) {
        Debug::LogWarning("No consent question in this scene to ask again");
        return false;
    }
    consent->AskAgain(std::move(afterAnswer));
    return true;
}
