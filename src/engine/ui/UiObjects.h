#pragma once

#include "engine/ui/RectTransform.h"

#include <string>

class GameObject;
class Scene;
class Text;
class Transform;

// Shorthands for scene builders: UI objects always come with a RectTransform.
namespace Ui {
// A root canvas covering the whole 1080 x 1920 screen.
GameObject& CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
// A UI object under `parent` (a canvas or another UI object), placed by `layout`.
GameObject& CreateObject(Scene& scene, std::string name, Transform& parent, const RectLayout& layout = {});
// Placed like RectTransform::SetAnchoredRect: `anchor` of the object on `anchor` of the parent.
GameObject& CreateAnchored(Scene& scene, std::string name, Transform& parent, const Vector2& anchor,
                           const Vector2& position, const Vector2& size);
// A rich-text label placed like CreateAnchored.
Text& CreateLabel(Scene& scene, Transform& parent, const std::string& name, const std::string& content,
                  const Vector2& anchor, const Vector2& position, const Vector2& size, float fontSize);
}  // namespace Ui
