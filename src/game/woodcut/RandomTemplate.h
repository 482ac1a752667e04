#pragma once

#include "engine/scene/Prefab.h"

#include <vector>

class Scene;

// Places a copy of one template drawn uniformly from `templates`, where the template puts it.
// An empty list places nothing rather than reading past its end.
void InstantiateRandomTemplate(Scene& scene, const std::vector<PrefabRef>& templates);
