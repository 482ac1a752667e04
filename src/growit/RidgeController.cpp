/*
 * On Awake, works out the spawn point and loads the templates, then places one of them;
 * SpawnVegetable needs both to be set.
 */
#include "growit/RidgeController.h"

#include "platform/log/Debug.h"
#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"

void RidgeController::Awake() {
    // Worked out once, so a ridge moved later would still spawn at its old place.
    spawnPosition = transform().position() + spawnOffset;
    allVegetables = Resources::LoadAll(VegetablesFolder);
    SpawnVegetable();
}

void RidgeController::SpawnVegetable() {
    if (allVegetables.empty()) {
        // Picking from nothing would read past the list.
        Debug::LogError("No vegetable templates in the resource folder \"" + VegetablesFolder + "\"");
        return;
    }
    // The upper bound must be left out: with 4 templates, index 4 would be past the list.
    const int index = Random::Range(0, static_cast<int>(allVegetables.size()));
    scene().Instantiate(*allVegetables[static_cast<size_t>(index)], spawnPosition, Quaternion::identity());
}
