#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <vector>

// Varies the scenery: when created, places a copy of one random tree template and of one random
// decoration template, each where its template puts it.
class EnvironmentSwitcher : public Component {
public:
    void Awake() override;

    // Set in the scene.
    std::vector<PrefabRef> TreesPrefabs;
    std::vector<PrefabRef> DecorationsPrefabs;
};
