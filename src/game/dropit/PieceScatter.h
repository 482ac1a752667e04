#pragma once

#include "engine/scene/Component.h"

// On a broken fruit: sends its pieces (the rigid bodies among its children) rolling apart on the
// ground, each outward from the middle of the fruit, on top of whatever the landing's blast gives
// them.
class PieceScatter : public Component {
public:
    void Start() override;

    // Set in the template: the pieces' sideways speed, in units a second.
    float speed = 1.2f;
};
