/*
 * Keeps up to four recent local poses per transform and as many values per slider, and mixes two
 * neighbouring ones to answer for a moment between game states. Capture walks the active hierarchy
 * after a game frame, chooses the clock that stamps each object, and then drops what the walk did
 * not reach. Blend, WorldPose and SliderShare read those samples at drawTime, which must be on the
 * same game clock as the stamps. The maps are keyed by address, so a Ref beside the samples tells
 * whether the object is still the one recorded.
 */
#include "backend/draw/PoseInterpolation.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"

#include <vector>

double PoseInterpolation::DrawTimeFor(double frameTime, double frameSeconds, double fraction, double physicsStep) {
    // With frameTime 10, frames of 1/60 s, fraction 0.5 and a step of 0.02 this is 10 - 0.00833 -
    // 0.02 = 9.97167; at fraction 1 it is 9.98, one step behind the frame.
    return frameTime - (1.0 - fraction) * frameSeconds - physicsStep;
}

void PoseInterpolation::Clear() {
    histories.clear();
    values.clear();
    // The count may restart because both maps are empty: no entry is left whose lastCapture could
    // match a new number by chance.
    captures = 0;
}

void PoseInterpolation::Capture(const Scene& scene, double frameTime, double physicsTime,
                                std::pair<std::uint64_t, std::uint64_t> fixedStepVersions) {
    // Raised before the walk, so entries touched below carry the new number and the sweep at the
    // end can tell them from the rest.
    ++captures;
    std::vector<const Transform*> stack;
    for (const GameObject* root : scene.RootObjects()) {
        stack.push_back(&root->transform());
    }
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        const GameObject& g = t->gameObject();
        // The children are not pushed either, so a whole inactive branch loses its records and
        // starts afresh when it returns, without a blend from where it was before.
        if (!g.activeInHierarchy()) {
            continue;
        }
        if (g.GetComponent<Rigidbody>() != nullptr) {
            Record(*t, physicsTime);
        } else {
            // Moved this frame: on the fixed step when its version came from a physics step. Not
            // moved: it keeps the clock it moves on, so a still frame between two steps is no
            // record of its own (that would make it stand still one frame in six).
            const auto known = histories.find(t);
            bool onFixedStep = known != histories.end() && known->second.onFixedStep;
            if (known == histories.end() || known->second.version != t->version()) {
                // The first version is excluded and the second included: with {40, 45}, versions
                // 41 to 45 count as moved in a step. The default {0, 0} matches nothing, which
                // puts a newly moved object on the frame clock.
                onFixedStep = t->version() > fixedStepVersions.first && t->version() <= fixedStepVersions.second;
            }
            // Record comes before the two fields are stored, because it replaces the whole History
            // when the address belongs to a new object and would wipe them.
            Record(*t, onFixedStep ? physicsTime : frameTime);
            History& h = histories[t];
            h.version = t->version();
            h.onFixedStep = onFixedStep;
        }
        if (const Slider* slider = g.GetComponent<Slider>(); slider != nullptr && slider->enabled()) {
            RecordSlider(*slider, slider->setOnFixedStep() ? physicsTime : frameTime);
        }
        for (const Transform* child : t->children()) {
            stack.push_back(child);
        }
    }
    // An entry with an older number belongs to an object that is inactive, destroyed or gone from
    // the scene. Taking the iterator erase returns keeps the loop valid after a removal.
    for (auto it = histories.begin(); it != histories.end();) {
        it = it->second.lastCapture == captures ? std::next(it) : histories.erase(it);
    }
    for (auto it = values.begin(); it != values.end();) {
        it = it->second.lastCapture == captures ? std::next(it) : values.erase(it);
    }
}

void PoseInterpolation::RecordSlider(const Slider& s, double stamp) {
    ValueHistory& h = values[&s];
    // A new slider can get the address of a destroyed one; starting over keeps its value from
    // being blended with the other's.
    if (!h.slider || h.slider.Get() != &s) {
        h = ValueHistory{};
        h.slider = const_cast<Slider&>(s);
    }
    h.lastCapture = captures;
    const ValueSample now{stamp, s.normalizedValue()};
    // A repeated stamp replaces the newest sample instead of adding a second one for the same
    // moment: two frames at physics time 2.00 leave one sample, and 2.02 then adds another.
    if (h.count > 0 && h.samples[static_cast<size_t>(h.count - 1)].time >= stamp) {
        h.samples[static_cast<size_t>(h.count - 1)] = now;
        return;
    }
    // When full, the oldest sample is shifted out: times 1, 2, 3, 4 become 2, 3, 4, and the new
    // one goes in at index 3.
    if (h.count == Kept) {
        for (int i = 1; i < Kept; ++i) {
            h.samples[static_cast<size_t>(i - 1)] = h.samples[static_cast<size_t>(i)];
        }
        --h.count;
    }
    h.samples[static_cast<size_t>(h.count++)] = now;
}

float PoseInterpolation::SliderShare(const Slider& slider) const {
    const float current = slider.normalizedValue();
    const auto found = values.find(&slider);
    if (found == values.end() || found->second.count == 0 || found->second.slider.Get() != &slider) {
        return current;
    }
    const ValueHistory& h = found->second;
    const ValueSample& newest = h.samples[static_cast<size_t>(h.count - 1)];
    if (newest.value != current || drawTime >= newest.time) {
        return current;  // set since the last frame, or the newest state is the one to show
    }
    // Before the oldest sample there is nothing to blend from, so its value is held rather than
    // extrapolated.
    if (drawTime <= h.samples[0].time) {
        return h.samples[0].value;
    }
    for (int i = h.count - 1; i > 0; --i) {
        const ValueSample& a = h.samples[static_cast<size_t>(i - 1)];
        const ValueSample& b = h.samples[static_cast<size_t>(i)];
        if (drawTime >= a.time) {
            // The returns above and the pairs already passed ensure a.time <= drawTime < b.time,
            // so the divisor is above zero. Samples at 1.00 and 1.02 with drawTime 1.005 give k =
            // 0.25.
            const double k = (drawTime - a.time) / (b.time - a.time);
            return static_cast<float>(a.value + (b.value - a.value) * k);
        }
    }
    return current;
}

void PoseInterpolation::Record(const Transform& t, double stamp) {
    History& h = histories[&t];
    if (!h.transform || h.transform.Get() != &t) {
        h = History{};
        h.transform = const_cast<Transform&>(t);
    }
    h.lastCapture = captures;
    // Scale is not recorded; WorldPose reads it from the transform as it is now.
    const Sample now{stamp, t.localPosition(), t.localRotation()};
    if (h.count > 0 && h.samples[static_cast<size_t>(h.count - 1)].time >= stamp) {
        h.samples[static_cast<size_t>(h.count - 1)] = now;  // no newer state (a frame without a physics step)
        return;
    }
    if (h.count == Kept) {
        for (int i = 1; i < Kept; ++i) {
            h.samples[static_cast<size_t>(i - 1)] = h.samples[static_cast<size_t>(i)];
        }
        --h.count;
    }
    h.samples[static_cast<size_t>(h.count++)] = now;
}

// The caller fills position and rotation with the current local pose first, since the early
// returns leave both untouched.
void PoseInterpolation::Blend(const Transform& t, Vector3& position, Quaternion& rotation) const {
    const auto found = histories.find(&t);
    if (found == histories.end() || found->second.count == 0 || found->second.transform.Get() != &t) {
        return;
    }
    const History& h = found->second;
    // Only the newest record may be the state as it is now; if the object was moved since (between
    // frames, by a panel), the newest record is stale and the object is drawn where it is.
    const Sample& newest = h.samples[static_cast<size_t>(h.count - 1)];
    if (!(newest.position == t.localPosition()) || !(newest.rotation == t.localRotation())) {
        return;
    }
    if (drawTime >= newest.time) {
        return;
    }
    if (drawTime <= h.samples[0].time) {
        position = h.samples[0].position;
        rotation = h.samples[0].rotation;
        return;
    }
    for (int i = h.count - 1; i > 0; --i) {
        const Sample& a = h.samples[static_cast<size_t>(i - 1)];
        const Sample& b = h.samples[static_cast<size_t>(i)];
        if (drawTime >= a.time) {
            // As in SliderShare, drawTime lies between the two samples, so k stays within 0 to 1
            // and the unclamped lerp cannot overshoot.
            const float k = static_cast<float>((drawTime - a.time) / (b.time - a.time));
            position = Vector3::LerpUnclamped(a.position, b.position, k);
            rotation = Quaternion::Slerp(a.rotation, b.rotation, k);
            return;
        }
    }
}

// Collects the chain from the object up to its root, then composes it from the root down, blending
// each link at the same draw time, so a camera under a moving parent follows the parent's blended
// pose.
void PoseInterpolation::WorldPose(const Transform& t, Vector3& position, Quaternion& rotation) const {
    std::vector<const Transform*> chain;
    for (const Transform* p = &t; p != nullptr; p = p->parent()) {
        chain.push_back(p);
    }
    position = Vector3{};
    rotation = Quaternion::identity();
    Vector3 scale{1.0f, 1.0f, 1.0f};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Vector3 p = (*it)->localPosition();
        Quaternion q = (*it)->localRotation();
        Blend(**it, p, q);
        // Uses the rotation and scale of the parents alone, so it must run before this link's own
        // are multiplied in. Under an unrotated parent at x = 10 with scale 2, a child at local x
        // = 1 lands at 10 + 1 * 2 = 12.
        position = position + rotation * Vector3{p.x * scale.x, p.y * scale.y, p.z * scale.z};
        rotation = rotation * q;
        const Vector3 s = (*it)->localScale();
        scale = Vector3{scale.x * s.x, scale.y * s.y, scale.z * s.z};
    }
}
