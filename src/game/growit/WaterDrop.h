#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

// On the drop template: a drop leaves the garden `lifetime` seconds after the can has placed it,
// back to its pool when a pool made it (destroyed otherwise). The can pours ten a second and
// never takes drops back itself, so without this the drops would pile up for as long as the
// level runs.
class WaterDrop : public Component {
public:
    float lifetime = 3.0f;
    // Speed at which the drop leaves the spout, straight down.
    float pourSpeed = 0.0f;

    void OnEnable() override;

private:
    Routine Expire();
};
