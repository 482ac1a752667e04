#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PlayerAxe;

// On the disk-phase axe's blade, next to its "Axe" trigger collider: what the blade touches
// besides the chop triggers (those react to the blade themselves).
class AxeTriggerController : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    // Set in the scene.
    Ref<PlayerAxe> axe;
};
