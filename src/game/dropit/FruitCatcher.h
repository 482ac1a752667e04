#pragma once

#include "core/services/ServiceRequester.h"
#include "game/dropit/FruitType.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

class FruitScoreManager;
class ObjectPool;

// A basket for one kind of fruit. A fruit of its kind that touches it is caught and scores; a
// fruit of another kind is taken out of play without scoring.
class FruitCatcher : public Component, public ServiceRequester {
public:
    FruitCatcher();

    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;

    void CacheNecessaryService() override;

    // Set in the scene.
    FruitType fruitToCatch = FruitType::Apple;

private:
    Ref<Animator> animator;
    Ref<ObjectPool> objectPool;
    Ref<FruitScoreManager> fruitScoreManager;
    const int catchHash;
};
