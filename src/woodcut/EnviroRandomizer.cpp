/*
 * Passes its templates to InstantiateRandomTemplate once, in Awake, and keeps no result.
 */
#include "woodcut/EnviroRandomizer.h"

#include "woodcut/RandomTemplate.h"

void EnviroRandomizer::Awake() { InstantiateRandomTemplate(scene(), DecorationsPrefabs); }
