#pragma once

#include "engine/scene/Component.h"

// The root of a UI tree. Its rectangle is the whole 1080 x 1920 portrait canvas; one canvas unit is
// one logical screen pixel. Canvases with a higher sortingOrder are drawn on top and take presses
// first.
//
// blocksGameInput marks an overlay such as a full-screen advertisement: while the topmost such
// canvas is active, game code sees no pointer input (Input:: reads as released) and only buttons
// under that canvas take presses.
class Canvas : public Component {
public:
    static constexpr float referenceWidth = 1080.0f;
    static constexpr float referenceHeight = 1920.0f;

    int sortingOrder = 0;
    bool blocksGameInput = false;

    // Set by the UI system when the canvas is activated; among equal sortingOrders the canvas
    // activated later is on top.
    long long activationSerial() const { return serial; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    long long serial = 0;
};
