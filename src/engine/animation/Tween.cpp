/*
 * Front end of the tweens: the Tweens functions pack an end value into a TweenGoal and have the
 * pool of the target's scene create the tween, stamped with the current game time. The setters
 * then only store settings on the returned tween. Ending a tween goes through the pool too,
 * directly or by way of a TweenHandle, which finds its tween again by index and generation.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/TweenPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

Tween& Tween::SetEase(Ease value) {
    curve = value;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay = std::max(seconds, 0.0f);
    return *this;
}

// Any negative count becomes -1 and 0 becomes 1: -5 loops for ever, 0 plays once.
Tween& Tween::SetLoops(int count, LoopType type) {
    loops = count < 0 ? -1 : std::max(count, 1);
    loopType = type;
    return *this;
}

// Holds one callback; a second call replaces the first.
Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (active && pool != nullptr) {
        pool->Kill(*this, complete);
    }
}

// A tween without a pool gives an empty handle. weak_from_this works only while a shared_ptr owns
// the pool; otherwise the handle reads as inactive.
TweenHandle::TweenHandle(const Tween& tween)
    : pool(tween.pool != nullptr ? tween.pool->weak_from_this() : std::weak_ptr<TweenPool>()),
      index(tween.index),
      generation(tween.generation) {}

// The lock ends with this call and does not keep the returned pointer valid, so look the tween up
// for each use instead of storing it.
Tween* TweenHandle::Live() const {
    const std::shared_ptr<TweenPool> p = pool.lock();
    return p ? p->Find(index, generation) : nullptr;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

void TweenHandle::Kill(bool complete) const {
    if (Tween* t = Live()) {
        t->Kill(complete);
    }
}

namespace {
TweenPool& PoolOf(const Component& c) { return c.scene().animation().tweens(); }

Tween& Start(TweenProperty property, Component& target, float duration, TweenGoal goal) {
    return PoolOf(target).Create(property, target, duration, std::move(goal), Time::timeAsDouble());
}

// The overload chosen must suit the property: rotations travel in rotationTo, everything else in
// `to`.
TweenGoal To(const Vector3& v) {
    TweenGoal g;
    g.to = v;
    return g;
}

TweenGoal To(const Quaternion& q) {
    TweenGoal g;
    g.rotationTo = q;
    return g;
}
}  // namespace

namespace Tweens {
Tween& Move(Transform& target, const Vector3& position, float duration) {
    return Start(TweenProperty::Position, target, duration, To(position));
}

Tween& LocalMove(Transform& target, const Vector3& localPosition, float duration) {
    return Start(TweenProperty::LocalPosition, target, duration, To(localPosition));
}

Tween& Scale(Transform& target, float scale, float duration) {
    return Start(TweenProperty::Scale, target, duration, To(Vector3{scale, scale, scale}));
}

Tween& ScaleVector(Transform& target, const Vector3& localScale, float duration) {
    return Start(TweenProperty::Scale, target, duration, To(localScale));
}

Tween& Rotate(Transform& target, const Quaternion& rotation, float duration) {
    return Start(TweenProperty::Rotation, target, duration, To(rotation));
}

Tween& AnchorPos(RectTransform& target, const Vector2& anchoredPosition, float duration) {
    return Start(TweenProperty::AnchorPos, target, duration, To(Vector3{anchoredPosition.x, anchoredPosition.y, 0.0f}));
}

Tween& AnchorPosX(RectTransform& target, float x, float duration) {
    return Start(TweenProperty::AnchorPosX, target, duration, To(Vector3{x, 0.0f, 0.0f}));
}

// The value sits in the slot of its own axis, y here and x in AnchorPosX.
Tween& AnchorPosY(RectTransform& target, float y, float duration) {
    return Start(TweenProperty::AnchorPosY, target, duration, To(Vector3{0.0f, y, 0.0f}));
}

// Unlike the other tweens, the start value comes from the caller; the end value travels in x.
Tween& Float(Component& owner, float from, float to, float duration, std::function<void(float)> setter) {
    TweenGoal g;
    g.to = {to, 0.0f, 0.0f};
    g.floatFrom = from;
    g.setter = std::move(setter);
    return Start(TweenProperty::Float, owner, duration, std::move(g));
}

// Searches only the pool of the target's own scene, the one Start put its tweens in.
int Kill(const Component& target, bool complete) { return PoolOf(target).KillTarget(target, complete); }

int KillOnObject(const GameObject& object, bool complete) {
    return object.scene().animation().tweens().KillObject(object, complete);
}
}  // namespace Tweens
