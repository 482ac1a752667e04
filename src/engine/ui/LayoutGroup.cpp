/*
 * Centres a row or column of children by measuring their total length, then walking from its start
 * and placing each in turn.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {
// Null for an inactive child or one without a RectTransform, which then takes no room or spacing.
RectTransform* Placed(const Transform* child) {
    const GameObject& g = child->gameObject();
    return g.activeSelf() ? g.GetComponent<RectTransform>() : nullptr;
}
}  // namespace

void LayoutGroup::Rebuild() {
    // Looked up once per child: the group runs every frame.
    placed.clear();
    for (const Transform* child : transform().children()) {
        if (RectTransform* rt = Placed(child)) {
            placed.push_back(rt);
        }
    }
    // Also keeps size() - 1 below from wrapping round.
    if (placed.empty()) {
        return;
    }
    const bool across = axis == LayoutAxis::Horizontal;
    float total = spacing * static_cast<float>(placed.size() - 1);
    for (const RectTransform* rt : placed) {
        total += across ? rt->sizeDelta().x : rt->sizeDelta().y;
    }
    // Two children 100 long with spacing 10 total 210: the walk starts at -105 and the middles
    // land at -55 and 55.
    float offset = -total * 0.5f;
    const Vector2 centre{0.5f, 0.5f};
    for (RectTransform* rt : placed) {
        const float length = across ? rt->sizeDelta().x : rt->sizeDelta().y;
        const float middle = offset + length * 0.5f;
        rt->SetAnchorMin(centre);
        rt->SetAnchorMax(centre);
        rt->SetPivot(centre);
        // Y points up, so the offset is negated to run downwards.
        rt->SetAnchoredPosition(across ? Vector2{middle, 0.0f} : Vector2{0.0f, -middle});
        offset += length + spacing;
    }
}
