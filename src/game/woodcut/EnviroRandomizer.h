#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <vector>

// When created, places a copy of one random decoration template where the template puts it.
class EnviroRandomizer : public Component {
public:
    void Awake() override;

    // Set in the scene.
    std::vector<PrefabRef> DecorationsPrefabs;
};
