#pragma once

#include <vector>

class Canvas;
class Component;
class Scene;

// One thing the window layer draws on the UI, in drawing order (bottom first).
struct UiDrawItem {
    enum class Kind { Image, Slider, Text, Particles };
    Kind kind = Kind::Image;
    const Component* component = nullptr;  // an Image, Slider, Text or canvas ParticleSystem
    const Canvas* canvas = nullptr;        // the canvas it is drawn on
};

// Everything visible on the scene's active canvases: canvases by sortingOrder, then each canvas's
// tree depth first (parents under children, earlier siblings under later ones), and on one object
// its components in the order they were added. `out` is cleared and refilled; the pointers are
// valid for this frame only.
void CollectUiDrawList(const Scene& scene, std::vector<UiDrawItem>& out);
