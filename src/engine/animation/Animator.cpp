/*
 * Plays a controller's states on one object: clips are sampled onto transforms, events go to the
 * object's components, and triggers or the end of a state choose what follows. EnsureResolved
 * first turns names into hashes and indices; `states` runs parallel to the controller's own list,
 * so one index serves both. Enter starts a state by resetting its time, event cursor and curve
 * targets. Advance then moves the state time by the clock, samples the pose, fires due events and
 * follows the end of the state, in that order.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HandlerGuard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Clock values are doubles summed from frame steps; this absorbs their rounding, as routine waits do.
constexpr double kTimeSlack = 1e-9;
// Event times are floats; an event at the clip's end must fire when the state reaches that end.
constexpr double kEventSlack = 1e-6;
// Transitions and wraps one pass may chain (zero-length states must not spin forever).
constexpr int kMaxStepsPerPass = 16;
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : ctrl(std::move(controller)) {}

void Animator::EnsureResolved() {
    if (resolved) {
        return;
    }
    // Set before the early returns: without a controller or states both indices stay at -1, and
    // Advance and Restart do nothing with them.
    resolved = true;
    states.clear();
    transitions.clear();
    pendingTriggers.clear();
    curveTargets.clear();
    rotationTargets.clear();
    defaultIndex = -1;
    current = -1;
    if (!ctrl) {
        return;
    }
    size_t maxCurves = 0;
    size_t maxRotations = 0;
    for (const AnimatorState& s : ctrl->states) {
        StateEntry e;
        e.hash = AnimatorHash(s.name);
        // The state's own length wins over its clip's. With neither, the length is 0 and the state
        // reaches its end in the pass that plays it.
        e.length = s.length > 0.0f ? s.length : (s.clip ? s.clip->Length() : 0.0f);
        states.push_back(e);
        if (s.clip) {
            maxCurves = std::max(maxCurves, s.clip->curves.size());
            maxRotations = std::max(maxRotations, s.clip->rotationCurves.size());
        }
    }
    // Room for the largest clip, so BindTargets can refill the lists at a state change without
    // allocating.
    curveTargets.reserve(maxCurves);
    rotationTargets.reserve(maxRotations);
    if (states.empty()) {
        return;
    }
    defaultIndex = IndexOf(AnimatorHash(ctrl->defaultState));
    if (defaultIndex < 0) {
        Debug::LogWarning("Animator on '" + name() + "': default state '" + ctrl->defaultState +
                          "' could not be found; playing '" + ctrl->states.front().name + "' instead");
        defaultIndex = 0;
    }
    for (size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& s = ctrl->states[i];
        // An empty name means going back to the default state. With a default Idle and a Chop,
        // neither naming a next state, Chop returns to Idle and Idle gets -1 below.
        int next = s.next.empty() ? defaultIndex : IndexOf(AnimatorHash(s.next));
        if (next < 0) {
            Debug::LogWarning("Animator on '" + name() + "': state '" + s.next + "' after '" + s.name +
                              "' could not be found; going back to '" + ctrl->defaultState + "'");
            next = defaultIndex;
        }
        if (s.next.empty() && static_cast<int>(i) == defaultIndex) {
            next = -1;  // the default state with nowhere else to go holds its last pose
        }
        states[i].next = next;
    }
    for (const AnimatorTransition& t : ctrl->transitions) {
        TransitionEntry e;
        e.triggerHash = AnimatorHash(t.trigger);
        e.to = IndexOf(AnimatorHash(t.to));
        // Here -1 stands for "from any state". The check below tells it apart from a name that was
        // not found, which also gives -1.
        e.from = t.from.empty() ? -1 : IndexOf(AnimatorHash(t.from));
        if (e.to < 0 || (!t.from.empty() && e.from < 0)) {
            Debug::LogWarning("Animator on '" + name() + "': trigger '" + t.trigger + "' names a state that could not be found; it is ignored");
            continue;
        }
        transitions.push_back(e);
    }
    // Enough for good: SetTrigger accepts only known triggers and holds each one once.
    pendingTriggers.reserve(transitions.size());
}

int Animator::IndexOf(int stateHash) const {
    // The first match wins, so of two states with equal hashes only the earlier can be reached.
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].hash == stateHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Animator::KnowsTrigger(int triggerHash) const {
    return std::any_of(transitions.begin(), transitions.end(),
                       [triggerHash](const TransitionEntry& t) { return t.triggerHash == triggerHash; });
}

void Animator::OnEnable() {
    EnsureResolved();
    if (!registered) {
        scene().animation().AddAnimator(*this);
        registered = true;
    }
    // Enabling starts over at the default state. Triggers set while the animator was disabled are
    // cleared too.
    Restart();
}

void Animator::OnDisable() {
    if (registered) {
        scene().animation().RemoveAnimator(*this);
        registered = false;
    }
}

// Covers an animator destroyed while still registered; after an earlier disable, `registered` is
// false and this does nothing.
void Animator::OnDestroy() { OnDisable(); }

void Animator::Restart() {
    pendingTriggers.clear();
    current = -1;
    if (defaultIndex >= 0) {
        Enter(defaultIndex, 0.0, Time::timeAsDouble());
    }
}

void Animator::Enter(int index, double offsetSeconds, double now) {
    current = index;
    const StateEntry& s = states[static_cast<size_t>(index)];
    double offset = std::max(0.0, offsetSeconds);
    // An offset past the end wraps in a looping state and stops at the end in others: 2.5 seconds
    // into a 1-second state becomes 0.5 or 1.
    if (s.length > 0.0f && offset > s.length) {
        offset = ctrl->states[static_cast<size_t>(index)].loop ? std::fmod(offset, static_cast<double>(s.length))
                                                                : static_cast<double>(s.length);
    }
    stateTime = offset;
    passes = 0;
    eventCursor = 0;
    if (const auto& clip = ctrl->states[static_cast<size_t>(index)].clip) {
        // Events before the starting offset are skipped without firing; one exactly at the offset
        // is still due.
        while (eventCursor < clip->events.size() && clip->events[eventCursor].time < offset - kEventSlack) {
            ++eventCursor;
        }
    }
    // State time counts from this moment. The new serial lets FireEvents notice that a handler
    // entered a state, even the same one again.
    clockMark = now;
    ++entrySerial;
    BindTargets();
}

void Animator::BindTargets() {
    curveTargets.clear();
    rotationTargets.clear();
    const auto& clip = ctrl->states[static_cast<size_t>(current)].clip;
    if (!clip) {
        return;
    }
    // An entry is added even when the object is not found, because Sample pairs curves and targets
    // by index. Objects are looked up on entry, so a child renamed later is noticed when a state
    // is next entered.
    for (const Vector3Curve& c : clip->curves) {
        curveTargets.emplace_back(FindTarget(c.path));
    }
    for (const RotationCurve& c : clip->rotationCurves) {
        rotationTargets.emplace_back(FindTarget(c.path));
    }
}

Transform* Animator::FindTarget(std::string_view path) const {
    Transform* t = &transform();
    // For "Arm/Axe" the first round finds the child Arm and leaves "Axe", and the second finds Axe
    // below it. An empty path skips the loop and yields the animator's own transform. Among
    // children of one name, the first is taken.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        Transform* found = nullptr;
        for (Transform* child : t->children()) {
            if (child->gameObject().name == part) {
                found = child;
                break;
            }
        }
        if (found == nullptr) {
            return nullptr;  // a curve without its object animates nothing
        }
        t = found;
    }
    return t;
}

void Animator::SetTrigger(std::string_view triggerName) { SetTrigger(AnimatorHash(triggerName)); }

void Animator::SetTrigger(int triggerHash) {
    EnsureResolved();
    // A trigger that no transition uses is dropped without a warning. One already pending is not
    // added again, so setting it twice before it is taken causes one transition.
    if (!KnowsTrigger(triggerHash) || IsTriggerSet(triggerHash)) {
        return;
    }
    pendingTriggers.push_back(triggerHash);
}

void Animator::ResetTrigger(std::string_view triggerName) { ResetTrigger(AnimatorHash(triggerName)); }

void Animator::ResetTrigger(int triggerHash) {
    pendingTriggers.erase(std::remove(pendingTriggers.begin(), pendingTriggers.end(), triggerHash),
                          pendingTriggers.end());
}

bool Animator::IsTriggerSet(int triggerHash) const {
    return std::find(pendingTriggers.begin(), pendingTriggers.end(), triggerHash) != pendingTriggers.end();
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    EnsureResolved();
    const int index = IndexOf(AnimatorHash(stateName));
    const double length = index >= 0 ? states[static_cast<size_t>(index)].length : 0.0;
    // The start is given as a share of the length: 0.5 of a 2-second state begins 1 second in. An
    // unknown state gets length 0 here and its warning from SwitchTo.
    SwitchTo(index, layer, normalizedTime * length, "state '" + std::string(stateName) + "'");
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    EnsureResolved();
    const int index = IndexOf(stateHash);
    const double length = index >= 0 ? states[static_cast<size_t>(index)].length : 0.0;
    SwitchTo(index, layer, normalizedTime * length, "state with hash " + std::to_string(stateHash));
}

// The second argument is unused: the new state takes over at once, with no blend. The offset is in
// seconds, not a share of the length as in Play.
void Animator::CrossFadeInFixedTime(std::string_view stateName, float, int layer, float fixedTimeOffset) {
    EnsureResolved();
    SwitchTo(IndexOf(AnimatorHash(stateName)), layer, fixedTimeOffset, "state '" + std::string(stateName) + "'");
}

void Animator::CrossFadeInFixedTime(int stateHash, float, int layer, float fixedTimeOffset) {
    EnsureResolved();
    SwitchTo(IndexOf(stateHash), layer, fixedTimeOffset, "state with hash " + std::to_string(stateHash));
}

// Both refusals leave the current state playing untouched.
void Animator::SwitchTo(int index, int layer, double offsetSeconds, const std::string& what) {
    if (layer != 0) {
        Debug::LogWarning("Animator on '" + name() + "': layer " + std::to_string(layer) +
                          " does not exist; only layer 0 plays");
        return;
    }
    if (index < 0) {
        Debug::LogWarning("Animator on '" + name() + "': " + what + " could not be found");
        return;
    }
    Enter(index, offsetSeconds, Time::timeAsDouble());
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0 || current < 0) {
        return info;
    }
    const StateEntry& s = states[static_cast<size_t>(current)];
    info.length = s.length;
    info.shortNameHash = s.hash;
    info.loop = ctrl->states[static_cast<size_t>(current)].loop;
    if (s.length > 0.0f) {
        // Completed loops make up the whole part: 2 passes of a 1.5-second state plus 0.75 seconds
        // give (3 + 0.75) / 1.5 = 2.5.
        info.normalizedTime = static_cast<float>((passes * static_cast<double>(s.length) + stateTime) / s.length);
    }
    return info;
}

bool Animator::TakeTrigger(double now) {
    if (pendingTriggers.empty()) {
        return false;
    }
    // The controller's order of transitions decides, not the order in which triggers were set. One
    // trigger is used up per call; those that do not fit the current state stay pending for a
    // later one.
    for (const TransitionEntry& t : transitions) {
        if (t.from >= 0 && t.from != current) {
            continue;
        }
        const auto it = std::find(pendingTriggers.begin(), pendingTriggers.end(), t.triggerHash);
        if (it == pendingTriggers.end()) {
            continue;
        }
        pendingTriggers.erase(it);
        Enter(t.to, 0.0, now);
        return true;
    }
    return false;
}

void Animator::Advance(double now) {
    if (current < 0 || !ctrl) {
        return;
    }
    // Comes before the step is measured: Enter moves clockMark to now, so a state entered by
    // trigger gets a step of 0 and begins at its first pose.
    TakeTrigger(now);
    // A negative speed counts as 0: the state stands still but is still sampled.
    double step = (now - clockMark) * static_cast<double>(std::max(speed, 0.0f));
    clockMark = now;
    for (int guard = 0; guard < kMaxStepsPerPass; ++guard) {
        // A copy, since an event handler may change the controller, and resolving it rebuilds
        // `states`.
        const StateEntry s = states[static_cast<size_t>(current)];
        const bool loop = ctrl->states[static_cast<size_t>(current)].loop;
        double target = stateTime + std::max(step, 0.0);
        double leftover = 0.0;
        // The slack lets a time that falls short only by rounding count as the end. From 0.9 in a
        // 1-second state, a step of 0.3 samples at 1 and leaves 0.2 for what follows.
        const bool atEnd = target >= static_cast<double>(s.length) - kTimeSlack;
        if (atEnd) {
            leftover = std::max(0.0, target - static_cast<double>(s.length));
            target = s.length;
        }
        stateTime = target;
        // The pose is applied before the events, so handlers find the transforms as they are at
        // the time reached.
        Sample(static_cast<float>(stateTime));
        if (!FireEvents()) {
            return;
        }
        if (!atEnd) {
            return;
        }
        if (loop) {
            // Wrapping a zero-length loop would use up no time, so one sample per pass is enough.
            if (s.length <= 0.0f) {
                return;
            }
            // The wrap does not go through Enter, so targets and serial stay; resetting the cursor
            // makes the clip's events due again.
            ++passes;
            stateTime = 0.0;
            eventCursor = 0;
        } else if (s.next < 0) {
            // State time stays at the end, so later passes sample the last pose again, while the
            // event cursor keeps its events from repeating.
            return;
        } else {
            Enter(s.next, 0.0, now);
        }
        // The remainder is spent in the next loop or state, so chained states do not drift by
        // frame steps. If the step limit is reached first, the rest is dropped, as clockMark
        // already stands at now.
        step = leftover;
    }
}

void Animator::Sample(float clipTime) {
    const AnimationClip* clip = ctrl->states[static_cast<size_t>(current)].clip.get();
    if (clip == nullptr) {
        return;
    }
    for (size_t i = 0; i < clip->curves.size() && i < curveTargets.size(); ++i) {
        const Vector3Curve& c = clip->curves[i];
        Transform* t = curveTargets[i].Get();
        // The target may be missing since entry or destroyed after it, and SampleKeys needs at
        // least one key.
        if (t == nullptr || c.keys.empty()) {
            continue;
        }
        const Vector3 v = SampleKeys(c.keys, clipTime);
        switch (c.property) {
            case ClipProperty::LocalPosition:
                t->SetLocalPosition(v);
                break;
            case ClipProperty::LocalEulerAngles:
                t->SetLocalEulerAngles(v);
                break;
            case ClipProperty::LocalScale:
                t->SetLocalScale(v);
                break;
        }
    }
    for (size_t i = 0; i < clip->rotationCurves.size() && i < rotationTargets.size(); ++i) {
        const RotationCurve& c = clip->rotationCurves[i];
        Transform* t = rotationTargets[i].Get();
        if (t != nullptr && !c.keys.empty()) {
            t->SetLocalRotation(SampleKeys(c.keys, clipTime));
        }
    }
}

// Returns false when the caller must stop because a handler changed the state or deactivated the
// animator; the caller's view of the state is then out of date.
bool Animator::FireEvents() {
    const auto& clipRef = ctrl->states[static_cast<size_t>(current)].clip;
    if (!clipRef || eventCursor >= clipRef->events.size() ||
        clipRef->events[eventCursor].time > stateTime + kEventSlack) {
        return true;
    }
    // A handler may hand this animator another controller; keep this one's clip alive meanwhile.
    const std::shared_ptr<const AnimationClip> clip = clipRef;
    const std::uint64_t serial = entrySerial;
    while (eventCursor < clip->events.size() && clip->events[eventCursor].time <= stateTime + kEventSlack) {
        const std::string& eventName = clip->events[eventCursor].name;
        // Moved on before the handlers run, so a handler that enters a state leaves that state's
        // own cursor untouched by this loop.
        ++eventCursor;
        const GameObject& g = gameObject();
        // By index with the size read each round, because a handler may change the component list.
        for (size_t i = 0; i < g.components().size(); ++i) {
            Component& c = *g.components()[i];
            GuardHandler(c, "OnAnimationEvent", [&c, &eventName] { c.OnAnimationEvent(eventName); });
        }
        // The event's handlers may have switched the state or put the object away: this pass ends.
        if (serial != entrySerial || !isActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}
