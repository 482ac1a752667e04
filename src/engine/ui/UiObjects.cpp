/*
 * Builds UI objects in layers: CreateLabel goes through CreateAnchored, which goes through
 * CreateObject. CreateCanvas stands apart and makes an object without a parent.
 */
#include "engine/ui/UiObjects.h"

#include "engine/ui/Text.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace Ui {
GameObject& CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& g = scene.CreateGameObject(std::move(name));
    g.layer = 5;  // "UI"
    RectTransform& rt = g.AddComponent<RectTransform>();
    // ComputeFrame gives a root canvas the full screen without reading this layout.
    rt.SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    g.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return g;
}

GameObject& CreateObject(Scene& scene, std::string name, Transform& parent, const RectLayout& layout) {
    GameObject& g = scene.CreateGameObject(std::move(name), &parent);
    g.layer = 5;
    g.AddComponent<RectTransform>().SetLayout(layout);
    return g;
}

GameObject& CreateAnchored(Scene& scene, std::string name, Transform& parent, const Vector2& anchor,
                           const Vector2& position, const Vector2& size) {
    // Starts from the default layout, which SetAnchoredRect then overwrites in full. The pivot
    // follows the anchor, so {1, 1} hangs the box by its top right corner.
    GameObject& g = CreateObject(scene, std::move(name), parent);
    g.GetComponent<RectTransform>()->SetAnchoredRect(anchor, position, size);
    return g;
}

Text& CreateLabel(Scene& scene, Transform& parent, const std::string& name, const std::string& content,
                  const Vector2& anchor, const Vector2& position, const Vector2& size, float fontSize) {
    GameObject& g = CreateAnchored(scene, name, parent, anchor, position, size);
    // Colour and alignment keep the defaults of Text; callers change them through the returned
    // reference.
    Text& text = g.AddComponent<Text>();
    text.text = content;
    text.fontSize = fontSize;
    return text;
}
}  // namespace Ui
