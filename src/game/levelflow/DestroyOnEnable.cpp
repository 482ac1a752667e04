/*
 * Hands the scene a delayed destruction as soon as the object is enabled.
 */
#include "game/levelflow/DestroyOnEnable.h"

#include "engine/scene/Scene.h"

void DestroyOnEnable::OnEnable() { scene().Destroy(gameObject(), delay); }
