/*
 * Draws one template by index and instantiates it in the scene.
 */
#include "game/woodcut/RandomTemplate.h"

#include "engine/random/Random.h"
#include "engine/scene/Scene.h"

void InstantiateRandomTemplate(Scene& scene, const std::vector<PrefabRef>& templates) {
    if (templates.empty()) {
        return;
    }
    const int index = Random::Range(0, static_cast<int>(templates.size()));
    // A draw that lands on an unset entry places nothing.
    if (const PrefabRef& chosen = templates[static_cast<size_t>(index)]) {
        scene.Instantiate(*chosen);
    }
}
