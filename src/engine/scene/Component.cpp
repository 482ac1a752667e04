/*
 * Links a component to its object, its scene and the routine scheduler. SetEnabled separates the
 * wanted state (isEnabled) from what the handlers have been told (enabledNow), and calls handlers
 * only when the two differ in a running scene. Routines are filed under the component's address,
 * which is how StopAllRoutines finds them.
 */
#include "engine/scene/Component.h"

#include "engine/log/Debug.h"
#include "engine/log/TypeNames.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HandlerGuard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneHost.h"

#include <typeinfo>

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }
Scene& Component::scene() const { return owner->scene(); }
const std::string& Component::name() const { return owner->name; }

bool Component::isActiveAndEnabled() const { return isEnabled && enabledNow && owner->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (isEnabled == value) {
        return;
    }
    isEnabled = value;
    Scene& s = *owner->ownerScene;
    // Outside a started, unheld scene, or on an inactive object, only the wish is recorded and no
    // handler runs.
    if (!s.isStarted || s.activationHold > 0 || destroyed || !owner->activeInHierarchy()) {
        return;
    }
    if (value && !enabledNow) {
        std::vector<Component*> one{this};
        s.CreateAndEnable(one);
    } else if (!value && enabledNow) {
        // Cleared before the handler, so isActiveAndEnabled is already false inside OnDisable.
        enabledNow = false;
        GuardHandler(*this, "OnDisable", [this] { OnDisable(); });
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner->activeInHierarchy() || destroyed) {
        Debug::LogError("Routine '" + TypeName() + "' couldn't be started because the game object '" + owner->name +
                        "' is inactive!");
        return 0;
    }
    // The lambda captures nothing, so it fits the plain function pointer; the name is looked up
    // only if the routine fails.
    const RoutineOwner self{this, [](const void* c) { return static_cast<const Component*>(c)->name(); }};
    return SceneHost::Current().routines().Start(self, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (SceneHost::HasCurrent()) {
        SceneHost::Current().routines().Stop(id);
    }
}

void Component::StopAllRoutines() {
    if (SceneHost::HasCurrent()) {
        SceneHost::Current().routines().StopAll(this);
    }
}

std::string Component::TypeName() const { return ShortTypeName(typeid(*this)); }
