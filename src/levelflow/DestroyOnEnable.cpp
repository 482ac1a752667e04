/*
 * Leaves the countdown to the scene and keeps no timer itself.
 */
#include "levelflow/DestroyOnEnable.h"

#include "platform/scene/Scene.h"

void DestroyOnEnable::OnEnable() { scene().Destroy(gameObject(), delay); }
