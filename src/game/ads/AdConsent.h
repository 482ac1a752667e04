#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

class Text;

class Scene;

// The one-time question between personalised and non-personalised ads, on the consent panel: a
// modal over everything else of the scene (its own blocking canvas), so nothing behind it can be
// pressed while it waits for an answer. The answer is kept in the store; the ad handler reads it
// when it is created, so it counts from the next scene load on.
class AdConsent : public Component {
public:
    // Preference key of the answer: 1 personalised ads allowed, 2 declined.
    // Contract: docs/CONTRACT.md (store keys).
    inline static const std::string AdConsentTag = "AdConsent";

    // Asked once per installation: an answered question stays hidden, unless asked again.
    void Start() override;
    // The panel's two buttons: true for personalised ads, false for non-personalised ones.
    void SaveAdConsent(bool personalized);

    // Shows the question again, answered or not (the player's "Ad choices"), with the answer
    // standing now; `afterAnswer` runs once it is answered (back to the settings panel).
    void AskAgain(std::function<void()> afterAnswer = {});
    // True while the question waits for an answer.
    bool IsAsking() const;
    // True once the player has answered, in this run or an earlier one.
    static bool Answered();

    // Set in the scene: the line that says what the standing answer is, when asked again.
    Ref<Text> currentAnswer;

private:
    bool askedAgain = false;
    std::function<void()> then;
};

// Opens the scene's consent question again, from any scene built with one (every game scene and
// the menu). The new answer is stored and used from the next scene load on; `afterAnswer` runs
// once it is given. False, with a warning on the log, when the scene has no consent panel.
bool OpenConsentDialog(Scene& scene, std::function<void()> afterAnswer = {});

// What the standing answer says, for the question asked again: "" when there is none yet.
std::string CurrentConsentText();
