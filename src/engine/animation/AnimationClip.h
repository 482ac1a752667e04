#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

// Which local value of a transform a vector curve drives.
enum class ClipProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct Vector3Key {
    float time = 0.0f;
    Vector3 value{};
};

struct QuaternionKey {
    float time = 0.0f;
    Quaternion value{};
};

// One animated value of one transform. `path` names the transform from the animator's own object:
// "" is the object itself, "Axe" a child, "Arm/Axe" a grandchild (by object names). Keys are in
// time order; between two keys the value moves linearly, before the first and after the last it
// holds. Euler-angle curves interpolate the angles themselves, so a swing of 0 -> 270 degrees
// turns the long way as written.
struct Vector3Curve {
    std::string path;
    ClipProperty property = ClipProperty::LocalPosition;
    std::vector<Vector3Key> keys;
};

// Local rotation by quaternion keys, interpolated along the shortest arc.
struct RotationCurve {
    std::string path;
    std::vector<QuaternionKey> keys;
};

// A named moment of a clip: the animator calls OnAnimationEvent(name) on every component of its
// object when the clip's time passes it.
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

// Keyframed motion of a small hierarchy plus timed events. Built in scene code, then shared
// (read-only) by the animator states that play it.
struct AnimationClip {
    std::string name;
    float length = 0.0f;  // 0: up to the last key or event
    std::vector<Vector3Curve> curves;
    std::vector<RotationCurve> rotationCurves;
    std::vector<AnimationEvent> events;  // in time order (AddEvent keeps them so)

    float Length() const;

    // Builders; they keep keys and events sorted by time.
    AnimationClip& AddCurve(std::string path, ClipProperty property, std::vector<Vector3Key> keys);
    AnimationClip& AddRotation(std::string path, std::vector<QuaternionKey> keys);
    AnimationClip& AddEvent(float time, std::string eventName);
};

// The curve's value at `time`. Keys must not be empty.
Vector3 SampleKeys(const std::vector<Vector3Key>& keys, float time);
Quaternion SampleKeys(const std::vector<QuaternionKey>& keys, float time);
