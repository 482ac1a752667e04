#pragma once

#include "engine/scene/Component.h"

#include <vector>

class RectTransform;

enum class LayoutAxis { Horizontal, Vertical };

// Lines up the active children of a UI rectangle in creation order, centred on it: left to right,
// or top to bottom. Each child keeps its own size (its sizeDelta); the group sets its anchors and
// pivot to the centre and its anchored position. Rows of stage points use it. Laid out when
// activated and every frame, so children added during play find their place before the next draw.
class LayoutGroup : public Component {
public:
    LayoutAxis axis = LayoutAxis::Horizontal;
    float spacing = 10.0f;

    void Rebuild();

    void OnEnable() override { Rebuild(); }
    void Update() override { Rebuild(); }

private:
    std::vector<RectTransform*> placed;  // scratch, kept between frames
};
