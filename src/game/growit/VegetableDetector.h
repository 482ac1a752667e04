#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/growit/VegetableType.h"

// A basket for one kind of vegetable: it swallows its own kind, pulses and counts it for the
// level, and kicks any other kind back out toward the player.
class VegetableDetector : public Component {
public:
    static constexpr Vector3 ThrowDirection{0.0f, 0.15f, -0.07f};
    static constexpr float PulseScale = 0.6f;
    static constexpr float RestScale = 0.5f;

    void OnCollisionEnter(const Collision& collision) override;

    void ThrowOut(GameObject& vegetable);
    Routine AnimateIncreaseScale();

    // Set in the scene.
    Ref<GameObject> parent;
    VegetableType vegetableToAbsorb = VegetableType::Pumpkin;
    float throwForce = 40.0f;
    float animationDuration = 0.25f;
};
