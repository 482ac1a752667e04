#pragma once

#include "engine/scene/Component.h"

// Removes its object `delay` seconds of game time after the object is activated.
class DestroyOnEnable : public Component {
public:
    void OnEnable() override;

    // Set in the scene.
    float delay = 0.0f;
};
