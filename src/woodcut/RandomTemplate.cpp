/*
 * Draws an index from 0 to size - 1 and instantiates that prefab in the scene; an unset entry can
 * be drawn and then places nothing.
 */
#include "woodcut/RandomTemplate.h"

#include "platform/random/Random.h"
#include "platform/scene/Scene.h"

void InstantiateRandomTemplate(Scene& scene, const std::vector<PrefabRef>& templates) {
    if (templates.empty()) {
        return;
    }
    const int index = Random::Range(0, static_cast<int>(templates.size()));
    if (const PrefabRef& chosen = templates[static_cast<size_t>(index)]) {
        scene.Instantiate(*chosen);
    }
}
