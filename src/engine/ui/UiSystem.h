#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/SceneSystem.h"

#include <memory>
#include <vector>

class Scene;
class InputState;
class Canvas;
class Button;
class Image;

// Routes pointer presses to the scene's UI buttons, hit-tested in canvas units, topmost first:
// the canvas with the highest sortingOrder (equal orders: the one activated later), and within a
// canvas what is drawn later (later siblings, children over parents). A raycast-target image over
// a button takes the press for whichever button it belongs to (itself or its nearest parent
// button), so a panel covers the buttons under it.
//
// A blocking canvas (Canvas::blocksGameInput) that is active sets InputState::gameInputBlocked for
// the frame, and only buttons under the topmost one take presses. A press that begins under an
// overlay stays away from the game until it is released, even if the overlay closes in between.
// So does a press that begins on an active button or raycast-target image (a panel): the UI takes
// it whole, press to release, and game code never sees it, even if the panel moves away meanwhile.
class UiSystem final : public SceneSystem {
public:
    explicit UiSystem(Scene& scene);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Called by the engine each frame after the input edges and before physics pointer events and
    // the frame updates; clicks run their listeners in here.
    void ProcessPointer(InputState& input);

    // Components register themselves while active and enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddButton(Button& button);
    void RemoveButton(Button& button);
    void AddRaycastTarget(Image& image);
    void RemoveRaycastTarget(Image& image);

    // The active canvases, bottom first (the order to draw them in). `out` is cleared and refilled;
    // the pointers are valid until something is activated, deactivated or destroyed.
    void CanvasesInDrawOrder(std::vector<Canvas*>& out) const;
    // The topmost active blocking canvas, or null.
    Canvas* TopBlockingCanvas() const;
    // The button a click at this point would reach now, or null.
    Button* ButtonAt(const Vector2& canvasPoint) const;

    struct Impl;
    Impl& impl() const { return *pimpl; }

private:
    std::unique_ptr<Impl> pimpl;
};
