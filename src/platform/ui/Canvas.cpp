/*
 * Keeps the canvas registered with its scene's UI system while enabled.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"

void Canvas::OnEnable() { scene().ui().AddCanvas(*this); }

void Canvas::OnDisable() { scene().ui().RemoveCanvas(*this); }
