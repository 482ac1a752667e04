#pragma once

#include "engine/math/Vector3.h"

#include <vector>

// The shape of a round sheep's fleece: where on the body wool grows. The camera looks at the sheep
// from a little above and the sheep turns about its up axis, so everything but the belly comes
// past the player; the belly and the face stay bare.
struct FleeceShape {
    Vector3 centre{};                    // of the body, in the sheep's own space
    float radius = 0.8f;                 // of the pieces' centres about `centre`
    float bareBelowDegrees = 120.0f;     // polar angle from the top where the wool ends
    Vector3 face{1.0f, 0.0f, 0.0f};      // from the centre towards the face
    float bareFaceDegrees = 30.0f;       // no wool within this angle of the face
};

// `pieces` places spread evenly over the fleece, from the top down, in the sheep's own space.
// The same shape and count always give the same places.
std::vector<Vector3> LayFleece(const FleeceShape& shape, int pieces);
