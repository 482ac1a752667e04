/*
 * Lines up the active children that have a RectTransform along one axis, centred on the parent. A
 * first pass sums their lengths and a second places them, both skipping the same children through
 * Placed.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {
RectTransform* Placed(const Transform* child) {
    const GameObject& g = child->gameObject();
    return g.activeSelf() ? g.GetComponent<RectTransform>() : nullptr;
}
}  // namespace

void LayoutGroup::Rebuild() {
    const bool across = axis == LayoutAxis::Horizontal;
    float total = 0.0f;
    int count = 0;
    for (const Transform* child : transform().children()) {
        if (const RectTransform* rt = Placed(child)) {
            total += across ? rt->sizeDelta().x : rt->sizeDelta().y;
            ++count;
        }
    }
    if (count == 0) {
        return;
    }
    total += spacing * static_cast<float>(count - 1);
    // Lengths 100 and 50 with spacing 10 total 160, so offset starts at -80 and the middles fall
    // at -30 and 55. A vertical group negates them, which puts the first child on top.
    float offset = -total * 0.5f;
    const Vector2 centre{0.5f, 0.5f};
    for (const Transform* child : transform().children()) {
        RectTransform* rt = Placed(child);
        if (rt == nullptr) {
            continue;
        }
        const float length = across ? rt->sizeDelta().x : rt->sizeDelta().y;
        const float middle = offset + length * 0.5f;
        rt->SetAnchorMin(centre);
        rt->SetAnchorMax(centre);
        rt->SetPivot(centre);
        rt->SetAnchoredPosition(across ? Vector2{middle, 0.0f} : Vector2{0.0f, -middle});
        offset += length + spacing;
    }
}
