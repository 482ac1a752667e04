#pragma once

#include "core/events/IEventSubscriber.h"
#include "core/services/Service.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

class ObjectPool;

// Puts a random fruit at the spawn point when the level starts and after every throw, until the
// level is won.
class FruitSpawner : public Service, public EventAggregation::IEventSubscriber {
public:
    // The pause between the start or a throw and the next fruit.
    static constexpr float SpawnDelay = 0.3f;

    void RegisterService() override;
    void OnEnable() override;
    void CacheNecessaryService();
    void SubscribeToNecessaryEvents() override;

    Routine SpawnFruit();
    void GameOver();

    // Set in the scene.
    Ref<Transform> spawnPoint;

    bool isGameStarted = true;

private:
    void StartSpawning();
    void Spawn();

    Ref<ObjectPool> objectPool;
};
