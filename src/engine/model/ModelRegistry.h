#pragma once

#include "engine/model/Model.h"

#include <deque>
#include <string_view>

// The models the window can draw, by name. The game registers its own at start-up; the window
// only looks them up, so it never knows what a sheep or a crate is.

// Adds a model. False, and nothing changed, for an empty name or one already registered.
bool RegisterModel(Model model);
// The model of that name, or null. The pointer stays valid for the whole run.
const Model* FindModel(std::string_view name);
// Every registered model, in the order they came.
const std::deque<Model>& AllModels();
