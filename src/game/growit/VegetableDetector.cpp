/*
 * Sorts the vegetables that touch the basket by their type. A match is deactivated, counted
 * through the static call on AllVegetables and answered with a scale pulse on the parent object; a
 * mismatch is pushed away by an impulse and stays in play. Anything without a VegetableController
 * is ignored.
 */
#include "game/growit/VegetableDetector.h"

#include "game/growit/AllVegetables.h"
#include "game/growit/VegetableController.h"
#include "engine/animation/Tween.h"
#include "game/audio/ScreenPan.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

void VegetableDetector::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject;
    // A vegetable swallowed a moment ago by a neighbouring basket must not count twice.
    if (other == nullptr || !other->activeInHierarchy()) {
        return;
    }
    VegetableController* vegetable = other->GetComponent<VegetableController>();
    if (vegetable == nullptr) {
        return;
    }
    if (vegetable->vegetableType != vegetableToAbsorb) {
        Audio::Play("basket-wrong", SoundCue{.pan = ScreenPan(transform().position())});
        ThrowOut(*other);
        return;
    }
    Debug::Log("<color=red>Absorb!</color>");
    Audio::Play("basket-right", SoundCue{.pan = ScreenPan(transform().position())});
    // Deactivated before it is counted, since the active check above is what keeps a second
    // contact from counting it again.
    other->SetActive(false);
    AllVegetables::IncreaseGrowedVegCount();
    StartRoutine(AnimateIncreaseScale());
}

void VegetableDetector::ThrowOut(GameObject& vegetable) {
    Debug::Log("<color=red>ThrowOut</color>");
    if (Rigidbody* body = vegetable.GetComponent<Rigidbody>()) {
        // With the default force of 40 the impulse is (0, 6, -2.8), so mostly upward.
        body->AddForce(ThrowDirection * throwForce, ForceMode::Impulse);
    }
}

Routine VegetableDetector::AnimateIncreaseScale() {
    if (!parent) {
        co_return;
    }
    Tweens::Scale(parent->transform(), PulseScale, animationDuration);
    co_await WaitForSeconds{animationDuration};
    // The parent may have gone during the wait, so it is checked again.
    if (parent) {
        Tweens::Scale(parent->transform(), RestScale, animationDuration);
    }
}
