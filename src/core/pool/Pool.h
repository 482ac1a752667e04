#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"

#include <string>
#include <vector>

// One pool of an ObjectPool, set up in the scene.
struct Pool {
    Ref<Transform> parent;  // new copies are made under it (at the scene root when unset)
    PrefabRef prefab;
    std::string poolTag;    // the name the pool is asked for by
    // Parked objects, inactive; the last returned is on top (the back).
    std::vector<Ref<GameObject>> pool;
};
