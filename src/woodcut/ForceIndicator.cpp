/*
 * Turns the arrow from offset by -1.8 times step degrees per unit of the bar's signed value: 20
 * gives -36 times step.
 */
#include "woodcut/ForceIndicator.h"

#include "platform/scene/Transform.h"
#include "woodcut/AttackBar.h"

void ForceIndicator::Update() {
    const float v = static_cast<float>(attackBar->CurrentSignedValue());
    const float angle = offset + (v / 100.0f * 180.0f / 360.0f * -360.0f) * step;
    ArrowContainer->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
}
