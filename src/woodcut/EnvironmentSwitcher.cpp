/*
 * Makes two separate draws in Awake, one from each list, trees first.
 */
#include "woodcut/EnvironmentSwitcher.h"

#include "woodcut/RandomTemplate.h"

void EnvironmentSwitcher::Awake() {
    InstantiateRandomTemplate(scene(), TreesPrefabs);
    InstantiateRandomTemplate(scene(), DecorationsPrefabs);
}
