#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/progress/ExampleGOLineProgressBar.h"

// How an object drives a bar of its own: it holds the bar, calls it, and hears its end through
// the bar's handler list. Shows the pattern; no scene of the game uses it.
class ExampleGOWithHealth : public Component {
public:
    Ref<ExampleGOLineProgressBar> healthBar;  // set in the scene
    float currentHP = 0.0f;
    float maxHP = 0.0f;

    void ApplyDamage(float damage);
    void Death() {}

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};
