#pragma once

#include "engine/scene/Component.h"
#include "game/progress/examples/HealthExampleTreeProgressBar.h"

// How a game drives a scene bar by its type alone: it keeps its own records and invokes the
// channels of HealthExampleTreeProgressBar. Shows the pattern; no scene of the game uses it.
class ExampleTree : public Component {
public:
    float maxHealth = 0.0f;
    float currentHealth = 0.0f;

    void ApplyDamage(float amount);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnHealthFinished(OnFinishProgress<HealthExampleTreeProgressBar> /*finish*/) {}

    InitialData<HealthExampleTreeProgressBar> healthInitData;
    UpdateData<HealthExampleTreeProgressBar> healthUpdateData;
};
