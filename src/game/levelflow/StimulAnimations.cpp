/*
 * Builds the map in which StimulationText looks up the state for a praise; a praise left out here
 * is not shown at all.
 */
#include "game/levelflow/StimulAnimations.h"

void StimulAnimations::InitStateDictionary() {
    // emplace keeps an existing entry, so without clearing a second call would hold on to old
    // names.
    stateDictionary.clear();
    const auto add = [this](StimulType type, const std::shared_ptr<const AnimationClip>& clip) {
        if (clip) {
            stateDictionary.emplace(type, clip->name);
        }
    };
    add(StimulType::Good, GoodAnimStateClip);
    add(StimulType::Perfect, PerfectAnimStateClip);
    add(StimulType::Insane, InsaneAnimStateClip);
}
