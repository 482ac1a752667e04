#pragma once

#include "engine/animation/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Component;
class GameObject;

// Where a new tween goes. Only the fields of its property are read.
struct TweenGoal {
    Vector3 to{};                        // positions, scales, anchored positions (x, y)
    Quaternion rotationTo{};             // rotations
    float floatFrom = 0.0f;              // Float: from floatFrom to to.x
    std::function<void(float)> setter;   // Float
};

// The tweens of one scene, in reusable slots: once warmed up, starting, running and ending tweens
// allocates nothing (a slot keeps its Tween, the free list its capacity). Handles find a tween by
// slot and generation, so a reused slot never answers for the tween that had it before.
class TweenPool : public std::enable_shared_from_this<TweenPool> {
public:
    TweenPool();
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    // A new active tween of `target`, made at game time `now`.
    Tween& Create(TweenProperty property, Component& target, float duration, TweenGoal goal, double now);
    // Moves every tween to game time `now`, in the order they were made: of two tweens on one value,
    // the later one wins, and one made as another ends starts from where that one ended.
    void Advance(double now);

    void Kill(Tween& tween, bool complete);
    int KillTarget(const Component& target, bool complete);
    int KillObject(const GameObject& object, bool complete);

    Tween* Find(std::uint32_t index, std::uint32_t generation) const;
    int ActiveCount() const { return activeCount; }

private:
    void Step(Tween& tween, Component& target, double now);
    void CaptureStart(Tween& tween, Component& target);
    // share: 0 = start value, 1 = end value (exactly), in between through the easing.
    void Apply(Tween& tween, Component& target, float share);
    float EndShare(const Tween& tween) const;
    void Finish(Tween& tween, bool runOnComplete);

    std::vector<std::unique_ptr<Tween>> slots;
    std::vector<std::uint32_t> freeSlots;
    struct Entry {
        std::uint32_t index;
        std::uint32_t generation;
    };
    std::vector<Entry> order;  // live tweens by age; ended ones are dropped after each pass
    int activeCount = 0;
};
