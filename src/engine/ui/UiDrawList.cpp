/*
 * Flattens the scene's active canvases into one list, bottom first. CollectUiDrawList takes the
 * canvases in drawing order, and Visit walks the tree of each, adding an object's own components
 * before those of its children so that the children land on top.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {
void Visit(const GameObject& g, const Canvas& canvas, std::vector<UiDrawItem>& out) {
    if (!g.activeInHierarchy()) {
        return;
    }
    for (const auto& owned : g.components()) {
        const Component* c = owned.get();
        if (!c->isActiveAndEnabled()) {
            continue;
        }
        // The first match decides the kind, and each component gives one item at most. A particle
        // system that is not on the canvas gives none.
        if (dynamic_cast<const Image*>(c) != nullptr) {
            out.push_back({UiDrawItem::Kind::Image, c, &canvas});
        } else if (dynamic_cast<const Slider*>(c) != nullptr) {
            out.push_back({UiDrawItem::Kind::Slider, c, &canvas});
        } else if (dynamic_cast<const Text*>(c) != nullptr) {
            out.push_back({UiDrawItem::Kind::Text, c, &canvas});
        } else if (const auto* ps = dynamic_cast<const ParticleSystem*>(c); ps != nullptr && ps->onCanvas()) {
            out.push_back({UiDrawItem::Kind::Particles, c, &canvas});
        }
    }
    for (const Transform* child : g.transform().children()) {
        // A nested canvas is drawn in its own turn, by its own sortingOrder.
        if (child->gameObject().GetComponent<Canvas>() == nullptr) {
            Visit(child->gameObject(), canvas, out);
        }
    }
}
}  // namespace

void CollectUiDrawList(const Scene& scene, std::vector<UiDrawItem>& out) {
    out.clear();
    // Kept between calls so that its storage is reused; CanvasesInDrawOrder clears it before
    // filling it.
    thread_local std::vector<Canvas*> canvases;
    scene.ui().CanvasesInDrawOrder(canvases);
    for (const Canvas* canvas : canvases) {
        Visit(canvas->gameObject(), *canvas, out);
    }
}
