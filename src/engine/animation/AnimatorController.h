#pragma once

#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

// One state of an animator's single layer.
struct AnimatorState {
    std::string name;
    // Seconds; 0 with a clip: the clip's length.
    float length = 0.0f;
    bool loop = false;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that only takes time
    // Where a non-looping state goes when it ends; empty: the controller's default state. The
    // default state itself, with `next` empty, holds its last pose instead of starting over.
    std::string next;
};

// A trigger that moves the animator to `to`: from any state when `from` is empty, else only from
// the state named `from` (a trigger set elsewhere waits, still set, until the animator gets there).
struct AnimatorTransition {
    std::string trigger;
    std::string to;
    std::string from;
};

// The state machine of an animator, built in scene code and shared by every animator that plays it
// (hand it over complete: animators read it once when they receive it).
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::string defaultState;
    // In priority order: when several pending triggers could fire, the first entry wins.
    std::vector<AnimatorTransition> transitions;
};
