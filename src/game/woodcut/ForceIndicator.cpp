#include "game/woodcut/ForceIndicator.h"

#include "engine/scene/Transform.h"
#include "game/woodcut/AttackBar.h"

#include <cmath>

void ForceIndicator::Update() {
    // The bar's signed whole-number part, as CurrentSignedValue() gives it, but kept a float:
    // as an int it saturates past 2^31 and a strong cutter's arrow would stop turning there.
    // Worked in double: near the top of the float range v x 180 would overflow to infinity.
    const double v = std::trunc(static_cast<double>(attackBar->slider->value()));
    const double angle = offset + (v / 100.0 * 180.0 / 360.0 * -360.0) * step;
    ArrowContainer->transform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(angle)});
}
