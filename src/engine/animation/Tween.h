#pragma once

#include "engine/animation/Ease.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <memory>

class Component;
class GameObject;
class RectTransform;
class Transform;
class TweenPool;
class Tween;

// What a tween drives.
enum class TweenProperty { Position, LocalPosition, Scale, Rotation, AnchorPos, AnchorPosX, AnchorPosY, Float };

// Restart: every pass runs from the start value to the end value. Yoyo: passes alternate
// forwards and backwards (the hint pointer's bob).
enum class LoopType { Restart, Yoyo };

// A weak handle to a tween, safe to keep across frames and after the tween ends or its scene is
// gone: it then reads as inactive and Kill does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    // Implicit on purpose: `TweenHandle h = Tweens::Move(...).SetEase(...);`
    TweenHandle(const Tween& tween);

    bool IsActive() const;
    // complete: jump to the end value and run OnComplete, as if the tween had finished.
    void Kill(bool complete = false) const;

private:
    Tween* Live() const;

    std::weak_ptr<TweenPool> pool;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

// One running tween: from the target's value when it starts (after its delay) to the end value
// over `duration` seconds of game time, through an easing curve. It reaches its end value
// exactly at its duration, then runs OnComplete once and ends. A tween whose target is destroyed
// ends silently, without OnComplete.
//
// Made by the Tweens functions and configured through the returned reference in the same frame;
// keep a TweenHandle, not the reference, to reach it later.
class Tween {
public:
    Tween& SetEase(Ease value);
    // Seconds of game time before it starts; the start value is read when the delay is over.
    Tween& SetDelay(float seconds);
    // loops: passes in all (1 = play once), -1 for ever (OnComplete never runs then).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> callback);

    bool IsActive() const { return active; }
    void Kill(bool complete = false);
    TweenHandle Handle() const { return TweenHandle(*this); }

    TweenProperty property() const { return prop; }
    float duration() const { return length; }
    Ease ease() const { return curve; }

private:
    friend class TweenPool;
    friend class TweenHandle;

    TweenPool* pool = nullptr;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool active = false;
    bool started = false;
    TweenProperty prop = TweenProperty::Position;
    Ref<Component> target;
    Vector3 from{};
    Vector3 to{};
    Quaternion rotationFrom{};
    Quaternion rotationTo{};
    std::function<void(float)> setter;  // Float tweens
    std::function<void()> onComplete;
    Ease curve = DefaultEase;
    float length = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    double startTime = 0.0;  // game time it was made
};

// The tweening functions. Each starts a tween in the scene of its target, with the default easing
// (OutQuad), and returns it for configuration.
namespace Tweens {
Tween& Move(Transform& target, const Vector3& position, float duration);
Tween& LocalMove(Transform& target, const Vector3& localPosition, float duration);
// Local scale, all three axes to `scale`.
Tween& Scale(Transform& target, float scale, float duration);
Tween& ScaleVector(Transform& target, const Vector3& localScale, float duration);
// Along the shortest arc; overshooting easings stop at the ends.
Tween& Rotate(Transform& target, const Quaternion& rotation, float duration);
Tween& AnchorPos(RectTransform& target, const Vector2& anchoredPosition, float duration);
// One coordinate of the anchored position; the other is left to whoever else moves it.
Tween& AnchorPosX(RectTransform& target, float x, float duration);
Tween& AnchorPosY(RectTransform& target, float y, float duration);
// Calls `setter` every frame with a value from `from` to `to`; `owner` is the component the value
// belongs to: the tween lives in its scene and ends silently when it is destroyed.
Tween& Float(Component& owner, float from, float to, float duration, std::function<void(float)> setter);

// Ends every tween of this target (the component given when it was made); returns how many.
int Kill(const Component& target, bool complete = false);
// Ends every tween whose target is on this object.
int KillOnObject(const GameObject& object, bool complete = false);
}  // namespace Tweens
