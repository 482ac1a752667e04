#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TweenPool.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <vector>

struct AnimationSystem::Impl {
    std::shared_ptr<TweenPool> tweens = std::make_shared<TweenPool>();
    // Handles, not pointers: an animator leaves in OnDisable, but a handle cannot dangle even if
    // that is ever skipped. Removal during a pass leaves an empty handle, swept after the pass.
    std::vector<Ref<Animator>> animators;
    bool advancing = false;
    bool holes = false;
};

AnimationSystem::AnimationSystem(Scene&) : pimpl(std::make_unique<Impl>()) { pimpl->animators.reserve(64); }

AnimationSystem::~AnimationSystem() = default;

TweenPool& AnimationSystem::tweens() const { return *pimpl->tweens; }

void AnimationSystem::AddAnimator(Animator& animator) {
    for (const auto& a : pimpl->animators) {
        if (a.Get() == &animator) {
            return;
        }
    }
    pimpl->animators.emplace_back(animator);
}

void AnimationSystem::RemoveAnimator(Animator& animator) {
    for (auto& a : pimpl->animators) {
        if (a.Get() == &animator) {
            a.Reset();
            pimpl->holes = true;
        }
    }
    if (!pimpl->advancing && pimpl->holes) {
        auto& list = pimpl->animators;
        list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Animator>& a) { return !a; }), list.end());
        pimpl->holes = false;
    }
}

void AnimationSystem::Advance(float) {
    const double now = Time::timeAsDouble();
    Impl& s = *pimpl;
    s.tweens->Advance(now);
    s.advancing = true;
    // Animators activated by an event during the pass join it (by index: the list may grow).
    for (size_t i = 0; i < s.animators.size(); ++i) {
        if (Animator* a = s.animators[i].Get()) {
            a->Advance(now);
        } else {
            s.holes = true;
        }
    }
    s.advancing = false;
    if (s.holes) {
        auto& list = s.animators;
        list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Animator>& a) { return !a; }), list.end());
        s.holes = false;
    }
}
