#pragma once

#include "platform/scene/Component.h"

#include <string>

// The one-time question between personalised and non-personalised ads, on the consent panel.
// The answer is kept in the store; the ad handler reads it when it is created, so it counts from
// the next scene load on.
class AdConsent : public Component {
public:
    // Preference key of the answer: 1 personalised ads allowed, 2 declined.
    inline static const std::string AdConsentTag = "AdConsent";

    // Asked once per installation: an answered question stays hidden.
    void Start() override;
    // The panel's two buttons: true for personalised ads, false for non-personalised ones.
    void SaveAdConsent(bool personalized);
};
