/*
 * Decides on contact what becomes of a fruit that reaches the basket. The animator is found in
 * Awake, the pool and the score manager in OnEnable, so both services must be registered before a
 * matching fruit arrives. A catch shows the popup through a direct call, but the point itself
 * travels by the OnCatchFruit event.
 */
#include "game/dropit/FruitCatcher.h"

#include "game/dropit/DropItSounds.h"
#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "core/pool/ObjectPool.h"
#include "core/services/ServiceLocator.h"
#include "game/dropit/FruitController.h"
#include "game/dropit/FruitScoreManager.h"
#include "game/audio/ScreenPan.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"

// The trigger's hash is worked out once here; catchHash is const, so it has to be set in the
// initializer list.
FruitCatcher::FruitCatcher() : catchHash(Animator::StringToHash("OnCatch")) {}

void FruitCatcher::Awake() { animator = GetComponentInParent<Animator>(); }

void FruitCatcher::OnEnable() { CacheNecessaryService(); }

void FruitCatcher::CacheNecessaryService() {
    objectPool = ServiceLocator::Instance().Get<ObjectPool>();
    fruitScoreManager = ServiceLocator::Instance().Get<FruitScoreManager>();
}

void FruitCatcher::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject == nullptr) {
        return;
    }
    GameObject& other = *collision.gameObject;
    const FruitController* fruit = other.GetComponent<FruitController>();
    // Objects without a FruitController are left as they are, still active.
    if (fruit == nullptr) {
        return;
    }
    if (fruit->FruitType == fruitToCatch) {
        Debug::Log("<color=red>Fruit was catched!</color>");
        // The animator is optional: a basket without one still catches and scores.
        if (animator) {
            animator->SetTrigger(catchHash);
        }
        objectPool->ReturnObject(other);
        fruitScoreManager->ShowScoreAnimation(transform().position());
        // The pan comes from the basket's position, not the fruit's, which has already gone back
        // to the pool.
        Audio::Play(CatchSound(static_cast<int>(fruitToCatch)), SoundCue{.pan = ScreenPan(transform().position())});
        // FruitScoreManager subscribes its AddScore to this event, so this line is what counts the
        // catch.
        EventAggregation::EventAggregator::Publish<OnCatchFruit>();
    }
    // A fruit of another kind goes out of play here too, but stays out of its pool for good.
    other.SetActive(false);
}
