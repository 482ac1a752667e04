#pragma once

#include "engine/scene/Component.h"

// An authoring tool: gives every direct child of its object a random orientation, so that a
// dressed sheep's pieces do not all face one way. Run by hand while building a sheep, never
// during play.
class rot : public Component {
public:
    void rto();
};
