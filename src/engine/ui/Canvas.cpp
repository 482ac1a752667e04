/*
 * Adds the canvas to the scene's UiSystem on enable and removes it on disable.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

void Canvas::OnEnable() { scene().ui().AddCanvas(*this); }

void Canvas::OnDisable() { scene().ui().RemoveCanvas(*this); }
