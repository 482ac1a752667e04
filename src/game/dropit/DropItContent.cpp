/*
 * Draws the fruit icon from simple parts, then registers it along with everything else the game
 * brings. The catalogue entry finds the picture by the name "icon_fruit", so that string must stay
 * the same in both calls.
 */
#include "game/dropit/DropItContent.h"

#include "engine/physics/LayerMask.h"
#include "engine/ui/IconTable.h"
#include "game/content/GameCatalogue.h"
#include "game/dropit/DropItModels.h"
#include "game/dropit/DropItSounds.h"
#include "game/dropit/DropItTune.h"

void RegisterDropItContent() {
    LayerMask::Register("Fruit", 11);
    // An apple in the image's colour, with its stem, its leaf and a shine.
    const Vector2 apple{0.0f, -0.08f};
    IconDrawing fruit;
    // Every part uses the same origin, so the picture can be shifted as one. Parts with
    // imageColour off keep the colour given here.
    fruit.parts.push_back({.shape = IconShape::RoundedRect, .origin = apple, .at = {0.04f, 0.66f},
                           .halfSize = {0.06f, 0.2f}, .degrees = -12.0f, .corner = 0.04f, .imageColour = false,
                           .color = {0.45f, 0.28f, 0.12f, 1.0f}});
    fruit.parts.push_back({.origin = apple, .at = {0.3f, 0.7f}, .halfSize = {0.24f, 0.1f}, .degrees = 25.0f,
                           .imageColour = false, .color = {0.3f, 0.7f, 0.25f, 1.0f}});
    // The body is two mirrored halves, centred at -0.2 and 0.2 and tilted 8 degrees opposite ways.
    // Being 0.5 wide to each side, they overlap from about -0.3 to 0.3. They leave imageColour at
    // its default, so they take the red iconColour set on the menu button below.
    for (const float side : {-1.0f, 1.0f}) {
        fruit.parts.push_back({.origin = apple, .at = {side * 0.2f, 0.0f}, .halfSize = {0.5f, 0.58f}, .degrees = side * 8.0f});
    }
    fruit.parts.push_back({.origin = apple, .at = {-0.32f, 0.22f}, .halfSize = {0.1f, 0.17f}, .degrees = 25.0f,
                           .imageColour = false, .color = {1.0f, 1.0f, 1.0f, 0.55f}});
    RegisterIcon("icon_fruit", fruit);
    RegisterDropItModels();
    // inNextLevelCircle is left at its default of true, so the win panel's next button leads here
    // as well as the menu.
    RegisterGame({.scene = "DropIt",
                  .menuButton = MenuButton{.label = "Drop It", .icon = "icon_fruit", .colour = {0.3f, 0.68f, 0.32f, 1.0f},
                                           .iconColour = {0.9f, 0.15f, 0.15f, 1.0f}}});
    RegisterDropItSounds();
    RegisterDropItTune();
}
