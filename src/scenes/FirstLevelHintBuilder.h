#pragma once

#include "engine/scene/GameObject.h"

#include <functional>
#include <string>

class FirstLevelHint;
class Scene;
class Transform;

// A game's first-level hint: one line on a dark strip, centred across `canvas` at height `y`
// (from the bottom edge), shown from the start of play until `succeeded` first holds. `storeKey`
// is one of HintKeys.
Ref<FirstLevelHint> AddFirstLevelHint(Scene& scene, Transform& canvas, const std::string& storeKey,
                                      const std::string& line, float y, std::function<bool()> succeeded);
