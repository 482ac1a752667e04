/*
 * Picks a vegetable template at random when the ridge wakes and instantiates it above the bed.
 */
#include "game/growit/RidgeController.h"

#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"

void RidgeController::Awake() {
    // The position and the template list must both be set before SpawnVegetable, which reads them.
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
    // This relies on the upper bound being excluded: with four templates the index runs from 0 to
    // 3.
    const int index = Random::Range(0, static_cast<int>(allVegetables.size()));
    scene().Instantiate(*allVegetables[static_cast<size_t>(index)], spawnPosition, Quaternion::identity());
}
