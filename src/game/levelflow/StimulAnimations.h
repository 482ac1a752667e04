#pragma once

#include "core/events/StimulType.h"
#include "engine/animation/AnimationClip.h"

#include <map>
#include <memory>
#include <string>

// The praise label's three clips; each clip's name is also the name of the animator state
// that plays it.
struct StimulAnimations {
    std::shared_ptr<const AnimationClip> GoodAnimStateClip;
    std::shared_ptr<const AnimationClip> PerfectAnimStateClip;
    std::shared_ptr<const AnimationClip> InsaneAnimStateClip;

    // Praise to state name; None has no entry, nor has a praise whose clip is missing.
    std::map<StimulType, std::string> stateDictionary;

    void InitStateDictionary();
};
