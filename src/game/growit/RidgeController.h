#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <string>
#include <vector>

// A garden bed. When it is made it puts one vegetable, a random one of the "GrowIt" templates,
// half a unit above itself.
class RidgeController : public Component {
public:
    // The resource folder of the vegetable templates.
    static inline const std::string VegetablesFolder = "GrowIt";
    static constexpr Vector3 spawnOffset{0.0f, 0.5f, 0.0f};

    void Awake() override;
    void SpawnVegetable();

    std::vector<PrefabRef> allVegetables;
    Vector3 spawnPosition;
};
