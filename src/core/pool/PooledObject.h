#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

class ObjectPool;

// Added by a pool to every copy it makes, so the object can go back by itself.
class PooledObject : public Component {
public:
    Ref<ObjectPool> pooler;
    std::string poolTag;

    // Back to the pool after `delay` game seconds. Dropped if the object is deactivated (for
    // instance returned another way) or destroyed first.
    void DelayedReturnToPool(float delay);

    bool IsParked() const { return parked; }

private:
    friend class ObjectPool;
    Routine DelayedReturn(float delay);

    bool parked = false;  // on its pool's stack
};
