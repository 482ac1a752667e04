#pragma once

#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

// The hint that bobs over the garden: half a unit down and back up, 0.75 s each way, for as long
// as its object is active.
class Pointer : public Component {
public:
    static constexpr float Drop = 0.5f;

    void Awake() override;
    Routine Move();

    Vector3 startPosition;
    Vector3 targetPosition;
    float moveDuration = 0.75f;
    bool toMove = true;
};
