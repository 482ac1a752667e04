/*
 * Builds clips with keys and events in time order and samples curves at a given time. The builders
 * sort on entry because SampleKeys finds its segment by binary search and Length reads only the
 * last key or event of each list. Lists filled in directly, past the builders, must already be in
 * order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace {
template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys of equal time keep the order given. Two keys at one time make a jump: the
    // value runs up to the first and continues from the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Index of the first key after `time`; the value lies between keys[i - 1] and keys[i].
template <typename Key>
size_t SegmentEnd(const std::vector<Key>& keys, float time) {
    const auto it = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
    return static_cast<size_t>(it - keys.begin());
}

template <typename Key>
float Share(const Key& a, const Key& b, float time) {
    const float span = b.time - a.time;
    // Time 1.5 between keys at 1 and 3 gives 0.5 / 2 = 0.25. Without a positive span the later key
    // wins, which also avoids dividing by zero.
    return span > 0.0f ? (time - a.time) / span : 1.0f;
}
}  // namespace

float AnimationClip::Length() const {
    // A set length wins even when keys or events lie beyond it.
    if (length > 0.0f) {
        return length;
    }
    float end = 0.0f;
    for (const auto& c : curves) {
        if (!c.keys.empty()) {
            end = std::max(end, c.keys.back().time);
        }
    }
    for (const auto& c : rotationCurves) {
        if (!c.keys.empty()) {
            end = std::max(end, c.keys.back().time);
        }
    }
    if (!events.empty()) {
        end = std::max(end, events.back().time);
    }
    return end;
}

AnimationClip& AnimationClip::AddCurve(std::string path, ClipProperty property, std::vector<Vector3Key> keys) {
    SortByTime(keys);
    curves.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddRotation(std::string path, std::vector<QuaternionKey> keys) {
    SortByTime(keys);
    rotationCurves.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string eventName) {
    // Inserts behind events of the same time, so those fire in the order they were added.
    const auto at = std::upper_bound(events.begin(), events.end(), time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, AnimationEvent{time, std::move(eventName)});
    return *this;
}

Vector3 SampleKeys(const std::vector<Vector3Key>& keys, float time) {
    const size_t i = SegmentEnd(keys, time);
    // Index 0 means the time is before the first key, size() that it is at or past the last.
    // Neither has a pair to blend, so the end value holds; a single key gives a constant.
    if (i == 0) {
        return keys.front().value;
    }
    if (i == keys.size()) {
        return keys.back().value;
    }
    const Vector3Key& a = keys[i - 1];
    const Vector3Key& b = keys[i];
    return Vector3::LerpUnclamped(a.value, b.value, Share(a, b, time));
}

Quaternion SampleKeys(const std::vector<QuaternionKey>& keys, float time) {
    const size_t i = SegmentEnd(keys, time);
    if (i == 0) {
        return keys.front().value;
    }
    if (i == keys.size()) {
        return keys.back().value;
    }
    const QuaternionKey& a = keys[i - 1];
    const QuaternionKey& b = keys[i];
    return Quaternion::Slerp(a.value, b.value, Share(a, b, time));
}
