#include "game/dropit/FruitSpawner.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "core/pool/ObjectPool.h"
#include "game/dropit/FruitController.h"
#include "game/dropit/Thrower.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"

using EventAggregation::EventAggregator;

void FruitSpawner::RegisterService() { ServiceLocator::Instance().Register<FruitSpawner>(this); }

void FruitSpawner::OnEnable() {
    CacheNecessaryService();
    SubscribeToNecessaryEvents();
}

void FruitSpawner::CacheNecessaryService() { objectPool = ServiceLocator::Instance().Get<ObjectPool>(); }

void FruitSpawner::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnStartGame>(this, &FruitSpawner::StartSpawning);
    EventAggregator::Subscribe<OnThrowFruit>(this, &FruitSpawner::StartSpawning);
    EventAggregator::Subscribe<OnFinish>(this, &FruitSpawner::GameOver);
}

void FruitSpawner::StartSpawning() { StartRoutine(SpawnFruit()); }

void FruitSpawner::GameOver() {
    Debug::Log("<color=red>GameOver</color>");
    isGameStarted = false;
}

// The flag is read before the wait only: a spawn already waiting when the level is won still
// puts its fruit out.
Routine FruitSpawner::SpawnFruit() {
    if (!isGameStarted) {
        co_return;
    }
    co_await WaitForSeconds{SpawnDelay};
    Spawn();
}

void FruitSpawner::Spawn() {
    const std::vector<Pool>& pools = objectPool->pools;
    if (pools.empty()) {
        return;
    }
    // A pool is picked, not an object, so every kind is as likely as the others however many
    // fruits each pool holds.
    const int index = Random::Range(0, static_cast<int>(pools.size()));
    GameObject& fruit = objectPool->GetObject(pools[static_cast<size_t>(index)].poolTag);
    fruit.transform().SetPosition(spawnPoint->position());
    fruit.transform().SetRotation(Quaternion::identity());
    ServiceLocator::Instance().Get<Thrower>()->SetActiveFruit(fruit.GetComponent<FruitController>());
}
