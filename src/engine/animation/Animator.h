#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Transform;

// Plays an AnimatorController on its object: one layer (0), one state at a time, clips sampled
// onto the object's transforms, clip events sent to the object's components.
//
// Life cycle: every activation (the first, and each after a deactivation) starts the default state
// from its beginning with no trigger set, the way a pooled pop-up must replay its animation each
// time it is taken out. While inactive or disabled it does not advance. Its activation runs before
// ordinary components' (ExecutionOrder -500), so their OnEnable already finds it in its default
// state and a switch they make there is not undone.
//
// Timing: states advance on the game clock times `speed`, in the scene's animation pass (after the
// routines of the frame). A state entered during a frame starts counting from that moment, so a
// state of length L and a routine wait of L seconds started together end in the same frame.
//
// Poses: a clip writes only what its curves name, and leaving a state leaves its last pose (a
// state without a clip moves nothing back). Events go to every component of the object, enabled
// or not; handlers may switch the state or put the object away, which ends that pass.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    const std::shared_ptr<const AnimatorController>& controller() const { return ctrl; }

    // Triggers: a name the controller's transitions don't use is ignored. A set trigger stays set
    // until a transition takes it (in the next animation pass where one can) or it is reset.
    void SetTrigger(std::string_view triggerName);
    void SetTrigger(int triggerHash);
    void ResetTrigger(std::string_view triggerName);
    void ResetTrigger(int triggerHash);
    bool IsTriggerSet(int triggerHash) const;

    // Switch at once to a state, from `normalizedTime` of it (0: its beginning). An unknown state
    // or a layer other than 0 logs a warning and changes nothing.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = 0, float normalizedTime = 0.0f);
    // There is no pose blending: any transition time switches at once, like a zero-length fade,
    // starting `fixedTimeOffset` seconds into the state.
    void CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, int layer = 0,
                              float fixedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(int stateHash, float transitionSeconds, int layer = 0, float fixedTimeOffset = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Multiplies the game time the states advance by; 0 pauses, negative counts as 0.
    float speed = 1.0f;

    int ExecutionOrder() const override { return -500; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called by the scene's AnimationSystem once a frame with the game clock.
    void Advance(double now);

private:
    struct StateEntry {
        int hash = 0;
        int next = -1;  // index; -1: hold the last pose
        float length = 0.0f;
    };
    struct TransitionEntry {
        int triggerHash = 0;
        int to = -1;
        int from = -1;  // -1: any state
    };

    void EnsureResolved();
    int IndexOf(int stateHash) const;
    bool KnowsTrigger(int triggerHash) const;
    void Restart();
    void Enter(int index, double offsetSeconds, double now);
    void SwitchTo(int index, int layer, double offsetSeconds, const std::string& what);
    bool TakeTrigger(double now);
    void BindTargets();
    Transform* FindTarget(std::string_view path) const;
    void Sample(float clipTime);
    bool FireEvents();

    std::shared_ptr<const AnimatorController> ctrl;
    std::vector<StateEntry> states;
    std::vector<TransitionEntry> transitions;
    std::vector<int> pendingTriggers;  // in the order they were set
    std::vector<Ref<Transform>> curveTargets;
    std::vector<Ref<Transform>> rotationTargets;
    int defaultIndex = -1;
    int current = -1;
    double stateTime = 0.0;  // seconds into the current pass
    int passes = 0;          // completed passes of a looping state
    size_t eventCursor = 0;  // next event of the current pass
    double clockMark = 0.0;  // game time up to which the state has advanced
    std::uint64_t entrySerial = 0;
    bool resolved = false;
    bool registered = false;
};
