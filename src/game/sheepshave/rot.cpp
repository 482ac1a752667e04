/*
 * Gives each direct child a new rotation made of three random whole-degree turns about its own
 * axes.
 */
#include "game/sheepshave/rot.h"

#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"

void rot::rto() {
    for (Transform* child : transform().children()) {
        const int a = Random::Range(0, 360);
        const int b = Random::Range(0, 360);
        const int c = Random::Range(0, 360);
        // The three axes are the child's own before the turn.
        const Vector3 up = child->up();
        const Vector3 right = child->right();
        const Vector3 forward = child->forward();
        // The product applies from right to left: forward first, up last. It replaces the old
        // rotation, which counts only through the axes read above.
        child->SetRotation(Quaternion::AngleAxis(static_cast<float>(a), up) *
                           Quaternion::AngleAxis(static_cast<float>(b), right) *
                           Quaternion::AngleAxis(static_cast<float>(c), forward));
    }
}
