#pragma once

#include "core/events/IEventSubscriber.h"
#include "core/services/ServiceRequester.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <string>

class ObjectPool;

// The watering can's pouring: from the start of the level it places a pooled drop at its spawn
// point ten times a second, until the player dies. Winning does not stop it.
class WaterCanManager : public Component, public EventAggregation::IEventSubscriber, public ServiceRequester {
public:
    static constexpr float PushForceMin = 4.0f;
    static constexpr float PushForceMax = 14.0f;
    // Ten drops a second.
    static constexpr float SpawnInterval = 0.1f;

    // Only the sign of a write counts: one step up, one step down, or none; the result is always
    // brought into 4..14.
    float PushForce() const { return pushForce; }
    void SetPushForce(float value);

    void OnEnable() override;
    void CacheNecessaryService() override;
    void SubscribeToNecessaryEvents() override;

    Routine SpawnWater();
    void GameOver();

    // Set in the scene.
    Ref<Transform> spawnPoint;
    std::string waterPrefabName = "Water";
    bool isGameRunning = true;
    float pushForce = PushForceMax;
    float pushForceStep = 0.03f;

private:
    void StartPouring();

    Ref<ObjectPool> objectPool;
};
