/*
 * Takes a fruit from hanging still, through its flight, to breaking on the ground. Awake and
 * OnDisable hold the body still, Fly releases it, and contact with the ground leaves the broken
 * pieces, sets off the blast and returns the fruit to the pool. That return needs the pool fetched
 * in OnEnable.
 */
#include "game/dropit/FruitController.h"

#include "core/pool/ObjectPool.h"
#include "core/services/ServiceLocator.h"
#include "game/audio/ScreenPan.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/levelflow/GameConstants.h"

void FruitController::Awake() {
    // The body must be found before the reset below, which does nothing without one.
    rigidbody = GetComponent<Rigidbody>();
    MakeKinematicAndStill();
}

void FruitController::OnEnable() { CacheNecessaryService(); }

// Every fruit that goes back to its pool comes out again hanging still at the spawn point.
void FruitController::OnDisable() { MakeKinematicAndStill(); }

void FruitController::MakeKinematicAndStill() {
    if (!rigidbody) {
        return;
    }
    // Clears the speed of the last throw so that it is not carried into the next use.
    rigidbody->SetVelocity(Vector3::zero());
    rigidbody->SetIsKinematic(true);
}

void FruitController::CacheNecessaryService() { objectPool = ServiceLocator::Instance().Get<ObjectPool>(); }

void FruitController::Fly(const Vector3& direction) {
    // A kinematic body does not respond to forces, so this has to come before the pushes below.
    rigidbody->SetIsKinematic(false);
    // A direction of (0, 0.5, 0.2) becomes (0, 0.2, 0.5), which gives a push of (0, 3, 7.5) and a
    // torque of (0, 8, 20). The torque lies along the push, so the fruit spins about its line of
    // flight.
    const Vector3 v = RevertDirection(direction.x, direction.y, direction.z);
    rigidbody->AddForce(v * pushForce, ForceMode::Impulse);
    rigidbody->AddTorque(v * torqueForce, ForceMode::Impulse);
}

void FruitController::OnCollisionEnter(const Collision& collision) {
    // Catchers handle their own contacts; anything else but the ground just bounces the fruit.
    if (collision.gameObject == nullptr || collision.gameObject->name != GameConstants::NameGround) {
        return;
    }
    // The pieces are optional, and are placed before Explode so that the blast can scatter them.
    if (destroyablePrefab) {
        scene().Instantiate(*destroyablePrefab, transform().position(), transform().rotation());
    }
    Audio::Play("fruit-break", SoundCue{.pan = ScreenPan(transform().position())});
    Explode();
    // Comes last because the pieces, the sound and the blast all read the fruit's position.
    objectPool->ReturnObject(gameObject());
}

void FruitController::Explode() {
    const Vector3 centre = transform().position();
    for (Collider* collider : Physics::OverlapSphere(centre, ExplosionRadius)) {
        // Colliders without a body, such as fixed scenery, are skipped.
        if (Rigidbody* body = collider->attachedRigidbody()) {
            body->AddExplosionForce(explosionForce, centre, ExplosionRadius, ExplosionUpwardsModifier);
        }
    }
}
