#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <string>
#include <type_traits>
#include <vector>

class GameObject;
class Transform;
class Collider;
struct Collision;
class Scene;

// Behaviour attached to a game object. The engine calls the handlers below; see docs/ENGINE.md
// for when each one runs and in which order.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    Scene& scene() const;
    const std::string& name() const;

    // A disabled component keeps its object but gets no frame, physics or pointer handlers.
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Lower runs first when a scene's components are created and activated.
    virtual int ExecutionOrder() const { return 0; }

    // Life cycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics and pointer, delivered by the physics world.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

    // Animation clips call these at their event times.
    virtual void OnAnimationEvent(const std::string& /*eventName*/) {}

    // Timed routines owned by this component: the first part runs at once; the routine stops
    // when the component's object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Short type name used in diagnostics ("UIManager"): the class's own name, namespaces left
    // out. Override it only for a name that differs from the class's.
    virtual std::string TypeName() const;

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;

    GameObject* owner = nullptr;
    bool isEnabled = true;
    bool created = false;    // Awake has run
    bool enabledNow = false; // OnEnable ran and OnDisable has not since
    bool started = false;    // Start has run
    bool destroyed = false;  // OnDestroy has run or is pending
    // Most objects that touch (piles of debris, the ground) have no one listening; the physics
    // world skips building their reports, which would be most of a step.
    bool contactHandlers = false;  // overrides a trigger or collision handler
    bool frameHandlers = false;    // overrides Update or FixedUpdate
};

// True when T overrides Update or FixedUpdate: only those are called every frame and step, so
// the thousands of colliders, shapes and transforms of a scene cost nothing there.
template <typename T>
constexpr bool OverridesFrameHandlers() {
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()> ||
           !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
}

// True when T overrides any of the trigger and collision handlers. Taking a handler's address
// through T names the class that declares it, so an inherited one names Component.
template <typename T>
constexpr bool OverridesContactHandlers() {
    return !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> ||
           !std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)> ||
           !std::is_same_v<decltype(&T::OnCollisionStay), void (Component::*)(const Collision&)>;
}
