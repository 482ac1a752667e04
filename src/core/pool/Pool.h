#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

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
