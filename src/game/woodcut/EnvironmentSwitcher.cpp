/*
 * Picks tree and decoration in two separate calls on Awake.
 */
#include "game/woodcut/EnvironmentSwitcher.h"

#include "game/woodcut/RandomTemplate.h"

void EnvironmentSwitcher::Awake() {
    InstantiateRandomTemplate(scene(), TreesPrefabs);
    InstantiateRandomTemplate(scene(), DecorationsPrefabs);
}
