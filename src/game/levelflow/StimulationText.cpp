#include "game/levelflow/StimulationText.h"

#include "game/audio/FlowSounds.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"

void StimulationText::Awake() {
    UIanimator = GetComponent<Animator>();
    text = GetComponent<Text>();
    animations.InitStateDictionary();
}

void StimulationText::SetTextAndPlay(StimulType textTypeToSet) {
    if (isInsanePlaying) {
        return;
    }
    // Only the three praise words have a state; anything else would leave a word on screen
    // with no animation to show or hide it.
    const auto state = animations.stateDictionary.find(textTypeToSet);
    if (state == animations.stateDictionary.end()) {
        return;
    }
    text->text = StimulTypeName(textTypeToSet);
    UIanimator->CrossFadeInFixedTime(state->second, 0.0f, 0, 0.0f);
    Audio::Play(PraiseSound(static_cast<int>(textTypeToSet)));
    // The wood cut's insane trigger is met just before the cut itself, whose Good or Perfect
    // follows some 40 ms later: the rarer praise keeps the screen for its whole animation.
    if (textTypeToSet == StimulType::Insane) {
        isInsanePlaying = true;
        insaneState = AnimatorHash(state->second);
    }
}

void StimulationText::Update() {
    if (!isInsanePlaying || !UIanimator) {
        return;
    }
    const AnimatorStateInfo playing = UIanimator->GetCurrentAnimatorStateInfo(0);
    if (playing.shortNameHash != insaneState || playing.normalizedTime >= 1.0f) {
        isInsanePlaying = false;
    }
}

const char* StimulTypeName(StimulType type) {
    switch (type) {
        case StimulType::Good:
            return "Good";
        case StimulType::Perfect:
            return "Perfect";
        case StimulType::Insane:
            return "Insane";
        case StimulType::None:
            break;
    }
    return "None";
}
