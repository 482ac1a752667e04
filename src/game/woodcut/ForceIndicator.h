#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

class AttackBar;

// An arrow that turns with the attack bar's value.
class ForceIndicator : public Component {
public:
    void Update() override;

    // Set in the scene: the rectangle turned, the bar shown, the angle at value 0 (degrees) and
    // a scale of the turn.
    Ref<RectTransform> ArrowContainer;
    Ref<AttackBar> attackBar;
    float offset = 0.0f;
    float step = 1.0f;
};
