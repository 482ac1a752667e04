/*
 * Runs tweens by walking a list of slot-and-generation entries once per Advance. Find resolves
 * each entry, and Step turns the time into a share of the way, which Apply writes to the
 * component. Finish is the single exit: it raises the generation, so old entries and handles stop
 * matching, and gives the slot back to the free list. Setters and completion callbacks may create
 * or kill tweens in the middle of all this, so code that goes on after a setter compares the
 * generation again, and the loops go by index because the list can grow under them.
 */
#include "engine/animation/TweenPool.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {
// Clock values are doubles summed from frame steps; this absorbs their rounding, as routine waits do.
constexpr double kTimeSlack = 1e-9;
constexpr size_t kInitialSlots = 128;

float Lerp(float a, float b, float k) { return a + (b - a) * k; }
}  // namespace

TweenPool::TweenPool() {
    // Reserves room for the pointers only; a Tween itself is allocated the first time its slot is
    // needed.
    slots.reserve(kInitialSlots);
    freeSlots.reserve(kInitialSlots);
    order.reserve(kInitialSlots);
}

Tween& TweenPool::Create(TweenProperty property, Component& target, float duration, TweenGoal goal, double now) {
    std::uint32_t index = 0;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back(std::make_unique<Tween>());
        // One place per slot, so the push in Finish never has to allocate.
        freeSlots.reserve(slots.capacity());
        // Ended tweens keep their entries until the next Advance sweeps them, so the list can
        // outgrow the number of slots.
        order.reserve(slots.capacity() * 2);
    }
    // Stays valid when slots grows: the vector moves its pointers, not the tweens they own.
    Tween& t = *slots[index];
    // Carried over the reset below; starting again from the default number would let an old handle
    // match the new tween.
    const std::uint32_t generation = t.generation;
    t = Tween{};
    t.pool = this;
    t.index = index;
    t.generation = generation;
    t.active = true;
    t.prop = property;
    t.target = Ref<Component>(target);
    t.length = duration;
    t.to = goal.to;
    t.rotationTo = goal.rotationTo;
    // Lasts only for Float; CaptureStart overwrites it for positions, scales and anchors.
    t.from = {goal.floatFrom, 0.0f, 0.0f};
    t.setter = std::move(goal.setter);
    t.startTime = now;
    order.push_back({index, generation});
    ++activeCount;
    return t;
}

// Null for an index past the slots, for an ended tween and for a slot since given to another one.
Tween* TweenPool::Find(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots.size()) {
        return nullptr;
    }
    Tween* t = slots[index].get();
    return t->active && t->generation == generation ? t : nullptr;
}

void TweenPool::Advance(double now) {
    // Tweens made by callbacks during the pass are appended and still visited: at their first
    // visit they only read their start value.
    for (size_t i = 0; i < order.size(); ++i) {
        const Entry e = order[i];
        Tween* t = Find(e.index, e.generation);
        if (t == nullptr) {
            continue;
        }
        Component* target = t->target.Get();
        if (target == nullptr) {
            // With the target gone there is nothing to write, and onComplete does not run.
            Finish(*t, false);
            continue;
        }
        Step(*t, *target, now);
    }
    // Swept only after the loop, so indices hold still while callbacks run; remove_if keeps the
    // rest in order of age.
    order.erase(std::remove_if(order.begin(), order.end(),
                               [this](const Entry& e) { return Find(e.index, e.generation) == nullptr; }),
                order.end());
}

void TweenPool::Step(Tween& t, Component& target, double now) {
    const double elapsed = now - t.startTime - t.delay;
    if (elapsed < -kTimeSlack) {
        return;
    }
    // The start value is read when the delay is over, not at creation, so a delayed tween sets off
    // from wherever its target is by then.
    if (!t.started) {
        CaptureStart(t, target);
        t.started = true;
    }
    const std::uint32_t generation = t.generation;
    const double duration = t.length;
    // With a duration of 0.5 and 3 loops this turns true at 1.5. A loop count of 0 or less runs
    // until killed, unless the duration is 0, which ends at the first step.
    const bool done = duration <= 0.0 || (t.loops > 0 && elapsed >= duration * t.loops - kTimeSlack);
    if (done) {
        Apply(t, target, EndShare(t));
        // The setter may have killed this tween already; finishing it again would free its slot
        // twice.
        if (t.active && t.generation == generation) {
            Finish(t, true);
        }
        return;
    }
    // With a duration of 0.5 and 0.625 elapsed, pass is 1 and within is 0.25; a Yoyo is then on
    // its way back, at share 0.75. The slack can count a pass as begun a hair early, which makes
    // within slightly negative until the clamp.
    const double pass = std::floor((std::max(elapsed, 0.0) + kTimeSlack) / duration);
    const double within = std::clamp((elapsed - pass * duration) / duration, 0.0, 1.0);
    const bool backwards = t.loopType == LoopType::Yoyo && std::fmod(pass, 2.0) >= 1.0;
    Apply(t, target, static_cast<float>(backwards ? 1.0 - within : within));
}

// Where the last pass stops: a Yoyo of 2 loops ends back on its start value (0), one of 3 loops on
// its end value (1).
float TweenPool::EndShare(const Tween& t) const {
    const bool endsBackwards = t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0 && t.length > 0.0f;
    return endsBackwards ? 0.0f : 1.0f;
}

// The casts are unchecked, so the property given to Create has to fit the real type of its target.
void TweenPool::CaptureStart(Tween& t, Component& target) {
    switch (t.prop) {
        case TweenProperty::Position:
            t.from = static_cast<Transform&>(target).position();
            break;
        case TweenProperty::LocalPosition:
            t.from = static_cast<Transform&>(target).localPosition();
            break;
        case TweenProperty::Scale:
            t.from = static_cast<Transform&>(target).localScale();
            break;
        case TweenProperty::Rotation:
            t.rotationFrom = static_cast<Transform&>(target).rotation();
            break;
        case TweenProperty::AnchorPos:
        case TweenProperty::AnchorPosX:
        case TweenProperty::AnchorPosY: {
            const Vector2 p = static_cast<RectTransform&>(target).anchoredPosition();
            t.from = {p.x, p.y, 0.0f};
            break;
        }
        case TweenProperty::Float:
            break;  // given when it was made
    }
}

void TweenPool::Apply(Tween& t, Component& target, float share) {
    // The ends are written as given, not recomputed, so a tween lands exactly on its end value.
    const float k = share <= 0.0f ? 0.0f : (share >= 1.0f ? 1.0f : ApplyEase(t.curve, share));
    const bool atStart = share <= 0.0f;
    const bool atEnd = share >= 1.0f;
    // Unclamped, so a curve that returns k outside 0..1 can carry the value past either end.
    const Vector3 v = atEnd ? t.to : (atStart ? t.from : Vector3::LerpUnclamped(t.from, t.to, k));
    switch (t.prop) {
        case TweenProperty::Position:
            static_cast<Transform&>(target).SetPosition(v);
            break;
        case TweenProperty::LocalPosition:
            static_cast<Transform&>(target).SetLocalPosition(v);
            break;
        case TweenProperty::Scale:
            static_cast<Transform&>(target).SetLocalScale(v);
            break;
        case TweenProperty::Rotation: {
            const Quaternion q = atEnd ? t.rotationTo
                                       : (atStart ? t.rotationFrom : Quaternion::Slerp(t.rotationFrom, t.rotationTo, k));
            static_cast<Transform&>(target).SetRotation(q);
            break;
        }
        case TweenProperty::AnchorPos:
            static_cast<RectTransform&>(target).SetAnchoredPosition({v.x, v.y});
            break;
        case TweenProperty::AnchorPosX: {
            auto& rt = static_cast<RectTransform&>(target);
            // Read afresh so the other axis keeps its present value, which lets an X and a Y tween
            // share one target.
            Vector2 p = rt.anchoredPosition();
            p.x = v.x;
            rt.SetAnchoredPosition(p);
            break;
        }
        case TweenProperty::AnchorPosY: {
            auto& rt = static_cast<RectTransform&>(target);
            Vector2 p = rt.anchoredPosition();
            p.y = v.y;
            rt.SetAnchoredPosition(p);
            break;
        }
        case TweenProperty::Float: {
            // Called from a moved-out copy: the setter may kill this tween or start another in its
            // slot, and must not be destroyed or replaced while it runs. Moving allocates nothing.
            std::function<void(float)> fn = std::move(t.setter);
            const std::uint32_t generation = t.generation;
            const float value = atEnd ? t.to.x : (atStart ? t.from.x : Lerp(t.from.x, t.to.x, k));
            if (fn) {
                fn(value);
            }
            // Put back only if the same tween still lives here; otherwise this would overwrite the
            // setter of the slot's next tween.
            if (t.active && t.generation == generation) {
                t.setter = std::move(fn);
            }
            break;
        }
    }
}

// Needs an active tween. Its entry in order stays behind, dead, until the next Advance.
void TweenPool::Finish(Tween& t, bool runOnComplete) {
    std::function<void()> done;
    if (runOnComplete) {
        // Taken out first, because the fields are cleared below and the slot may hold another
        // tween by the time this runs.
        done = std::move(t.onComplete);
    }
    t.active = false;
    ++t.generation;
    t.setter = nullptr;
    t.onComplete = nullptr;
    t.target.Reset();
    freeSlots.push_back(t.index);
    --activeCount;
    // Last: the callback may start tweens, even in this very slot.
    if (done) {
        done();
    }
}

// With complete and a living target, the tween jumps to where it would have ended and onComplete
// runs; otherwise the value stays as it is and no callback is made.
void TweenPool::Kill(Tween& t, bool complete) {
    if (!t.active) {
        return;
    }
    Component* target = t.target.Get();
    if (complete && target != nullptr) {
        // A tween killed before its first step has no start value yet, and a Yoyo with an even
        // loop count ends on exactly that.
        if (!t.started) {
            CaptureStart(t, *target);
            t.started = true;
        }
        const std::uint32_t generation = t.generation;
        Apply(t, *target, EndShare(t));
        if (!t.active || t.generation != generation) {
            return;
        }
    }
    Finish(t, complete && target != nullptr);
}

// The size is read again each round, so tweens that callbacks add on the same target meanwhile are
// killed and counted too.
int TweenPool::KillTarget(const Component& target, bool complete) {
    int killed = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        Tween* t = Find(order[i].index, order[i].generation);
        if (t != nullptr && t->target.Get() == &target) {
            Kill(*t, complete);
            ++killed;
        }
    }
    return killed;
}

int TweenPool::KillObject(const GameObject& object, bool complete) {
    int killed = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        Tween* t = Find(order[i].index, order[i].generation);
        if (t == nullptr) {
            continue;
        }
        const Component* target = t->target.Get();
        // Compares owners, so tweens on any component of the object match; the null test must come
        // first.
        if (target != nullptr && &target->gameObject() == &object) {
            Kill(*t, complete);
            ++killed;
        }
    }
    return killed;
}
