/*
 * Keeps the consent panel up until an answer is stored; Start tests only that the key exists, not
 * its value.
 */
#include "ads/AdConsent.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"

void AdConsent::Start() {
    if (PlayerPrefs::HasKey(AdConsentTag)) {
        gameObject().SetActive(false);
    }
}

void AdConsent::SaveAdConsent(bool personalized) {
    PlayerPrefs::SetInt(AdConsentTag, personalized ? 1 : 2);
    gameObject().SetActive(false);
}
