#pragma once

#include "engine/scene/Component.h"

// Turns a sheep slowly on the spot about the world's up axis, so that wool under a machine held
// still keeps coming past it.
class SheepRotator : public Component {
public:
    void Update() override;

    // Radians per second; fixed for every sheep.
    float RotateSpeed() const { return rotateSpeed; }

private:
    float rotateSpeed = 0.6f;
};
