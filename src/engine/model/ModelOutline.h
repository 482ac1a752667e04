#pragma once

#include "engine/model/Model.h"

#include <string>

// What a model looks like without its colours: each part's mesh and placement, rounded so that
// two drawings that only differ in colour have the same outline. Two kinds of fruit, vegetable or
// catcher a player must tell apart must have different outlines.
std::string OutlineOf(const Model& model);
