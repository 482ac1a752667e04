/*
 * Lets pooled drops fall from the spawn point at a steady interval, with the pouring sound looped
 * alongside. OnStartGame starts the routine, and OnPlayerDie clears the flag that its loop reads.
 * The push force is separate state, which the pouring does not use.
 */
#include "game/growit/WaterCanManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "core/pool/ObjectPool.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

using EventAggregation::EventAggregator;

void WaterCanManager::SetPushForce(float value) {
    // Only the sign of the value counts: 0.1 and 5 both add one step, and zero leaves the force as
    // it is.
    if (value > 0.0f) {
        pushForce += pushForceStep;
    } else if (value < 0.0f) {
        pushForce -= pushForceStep;
    }
    pushForce = std::clamp(pushForce, PushForceMin, PushForceMax);
}

void WaterCanManager::OnEnable() {
    // The pool is looked up before subscribing, because the routine started by the event takes its
    // drops from it.
    CacheNecessaryService();
    SubscribeToNecessaryEvents();
}

void WaterCanManager::CacheNecessaryService() { objectPool = ServiceLocator::Instance().Get<ObjectPool>(); }

void WaterCanManager::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnStartGame>(this, &WaterCanManager::StartPouring);
    EventAggregator::Subscribe<OnPlayerDie>(this, &WaterCanManager::GameOver);
}

void WaterCanManager::StartPouring() { StartRoutine(SpawnWater()); }

Routine WaterCanManager::SpawnWater() {
    // The flag is read before each wait, so a drop already waiting when the player dies still
    // falls.
    Audio::Loop("pour", true);
    while (isGameRunning) {
        co_await WaitForSeconds{SpawnInterval};
        GameObject& drop = objectPool->GetObject(waterPrefabName);
        drop.transform().SetPosition(spawnPoint->position());
    }
    // Reached when the loop next reads the flag, so the sound can run on for about one
    // SpawnInterval after GameOver.
    Audio::Loop("pour", false);
}

void WaterCanManager::GameOver() { isGameRunning = false; }
