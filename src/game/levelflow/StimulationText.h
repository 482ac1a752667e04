#pragma once

#include "core/events/StimulType.h"
#include "game/levelflow/StimulAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

// The praise label: shows "Good", "Perfect" or "Insane" and plays that word's animation from
// its start, cutting any praise still on screen, except an Insane, which plays to its end.
class StimulationText : public Component {
public:
    // Takes the animator and label of its own object and names the praise states.
    void Awake() override;

    void SetTextAndPlay(StimulType textTypeToSet);
    // Lifts the Insane guard once that animation has ended (or something else replaced it).
    void Update() override;

    // Set in the scene.
    StimulAnimations animations;

    Ref<Animator> UIanimator;
    Ref<Text> text;
    StimulType nextStimul = StimulType::None;
    // While set, new praise is ignored. Set when Insane starts, cleared when its animation ends.
    bool isInsanePlaying = false;

private:
    int insaneState = 0;
};

// "Good", "Perfect", "Insane" ("None" for None).
const char* StimulTypeName(StimulType type);
