#pragma once

#include "core/events/StimulType.h"
#include "levelflow/StimulAnimations.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

// The praise label: shows "Good", "Perfect" or "Insane" and plays that word's animation from
// its start, cutting any praise still on screen.
class StimulationText : public Component {
public:
    // Takes the animator and label of its own object and names the praise states.
    void Awake() override;

    void SetTextAndPlay(StimulType textTypeToSet);

    // Set in the scene.
    StimulAnimations animations;

    Ref<Animator> UIanimator;
    Ref<Text> text;
    StimulType nextStimul = StimulType::None;
    // While set, new praise is ignored; an animation or the scene may drive it.
    bool isInsanePlaying = false;
};

// "Good", "Perfect", "Insane" ("None" for None).
const char* StimulTypeName(StimulType type);
