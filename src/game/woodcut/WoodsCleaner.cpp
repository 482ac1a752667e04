/*
 * Clears loose pieces out of the way of the next cut. A trigger's activation moves the volume to
 * that height and opens it, a routine closes it again, and whatever tree part enters in between is
 * pushed left.
 */
#include "game/woodcut/WoodsCleaner.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/woodcut/GameConstants.h"

using EventAggregation::EventAggregator;
using EventAggregation::IEventBase;
namespace Keys = GameConstants::WoodCut::Constants;

namespace {
// Speed given to a loose piece the sweeper knocks.
constexpr float KnockSpeed = 25.0f;
}  // namespace

void WoodsCleaner::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnNextChopTriggerActivated>(this, &WoodsCleaner::CleanWoods);
}

void WoodsCleaner::OnEnable() { SubscribeToNecessaryEvents(); }

void WoodsCleaner::CleanWoods(IEventBase* eventBase) {
    // The cast is unchecked and holds only because this handler is subscribed to this one event
    // type.
    const auto* activated = static_cast<OnNextChopTriggerActivated*>(eventBase);
    const Vector3 own = transform().position();
    transform().SetPosition({own.x, activated->collider->transform().position().y, own.z});
    if (Collider* volume = GetComponent<Collider>()) {
        volume->SetEnabled(true);
    }
    // Each activation closes the volume half a second after itself, even when a later one has
    // just opened it again.
    StartRoutine(DisableAfterSweep());
}

Routine WoodsCleaner::DisableAfterSweep() {
    // With activations at 0 and 0.3 seconds, the volume closes at 0.5, and the second routine
    // finds it already off at 0.8.
    co_await WaitForSeconds{SweepSeconds};
    if (Collider* volume = GetComponent<Collider>()) {
        volume->SetEnabled(false);
    }
}

void WoodsCleaner::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(Keys::TagTreePart)) {
        return;
    }
    if (Rigidbody* body = other.attachedRigidbody()) {
        // A velocity change instead of a force, so a piece's mass does not alter the speed it
        // gains.
        body->AddForce(Vector3::left() * KnockSpeed, ForceMode::VelocityChange);
    }
}
