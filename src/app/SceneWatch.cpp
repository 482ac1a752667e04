/*
 * Hands on the engine's scene load count, keeping no state.
 */
#include "app/SceneWatch.h"

#include "platform/loop/Engine.h"

long long SceneWatch::Poll(const Engine& engine) const { return engine.SceneLoadCount(); }
