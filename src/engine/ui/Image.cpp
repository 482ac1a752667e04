/*
 * Clamps the fill share and registers the image for raycasts on enable, whatever raycastTarget
 * says.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

void Image::SetFillAmount(float value) {
    // NaN fails both comparisons below and would otherwise be stored.
    if (std::isnan(value)) {
        fill = 0.0f;
    } else if (value < 0.0f) {
        fill = 0.0f;
    } else if (value > 1.0f) {
        fill = 1.0f;
    } else {
        fill = value;
    }
}

void Image::OnEnable() { scene().ui().AddRaycastTarget(*this); }

void Image::OnDisable() { scene().ui().RemoveRaycastTarget(*this); }
