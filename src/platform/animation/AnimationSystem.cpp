#include "platform/animation/AnimationSystem.h"

// Placeholder until tweens and animators land.
struct AnimationSystem::Impl {};

AnimationSystem::AnimationSystem(Scene&) : pimpl(std::make_unique<Impl>()) {}
AnimationSystem::~AnimationSystem() = default;
void AnimationSystem::Advance(float) {}
