/*
 * Hands its decoration templates to the shared random helper on Awake.
 */
#include "game/woodcut/EnviroRandomizer.h"

#include "game/woodcut/RandomTemplate.h"

void EnviroRandomizer::Awake() { InstantiateRandomTemplate(scene(), DecorationsPrefabs); }
