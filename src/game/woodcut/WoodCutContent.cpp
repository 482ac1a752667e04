/*
 * Hands the wood-cutting game's content to the shared registries in one call. The parts are tied
 * together by plain strings: the menu button finds its picture by the icon name registered just
 * before it, and the catalogue entry uses the same scene name as the tune.
 */
#include "game/woodcut/WoodCutContent.h"

#include "engine/physics/LayerMask.h"
#include "engine/ui/IconTable.h"
#include "game/content/GameCatalogue.h"
#include "game/woodcut/WoodCutModels.h"
#include "game/woodcut/WoodCutSounds.h"
#include "game/woodcut/WoodCutTune.h"

void RegisterWoodCutContent() {
    LayerMask::Register("Tree", 13);
    // An axe on a slant: the handle, then the head at its upper end with its edge to the left.
    const Vector2 head{-0.36f, 0.5f};
    IconDrawing axe;
    // All three parts repeat the same angle, and the two steel ones share the head point, so turn
    // or move them together or the head parts from the handle.
    axe.parts.push_back({.shape = IconShape::RoundedRect, .origin = {}, .at = {0.05f, -0.05f},
                         .halfSize = {0.11f, 0.86f}, .degrees = -35.0f, .corner = 0.08f, .imageColour = false,
                         .color = {0.55f, 0.34f, 0.16f, 1.0f}});
    axe.parts.push_back({.shape = IconShape::RoundedRect, .origin = head, .at = {}, .halfSize = {0.4f, 0.24f},
                         .degrees = -35.0f, .corner = 0.08f, .imageColour = false, .color = {0.5f, 0.53f, 0.58f, 1.0f}});
    axe.parts.push_back({.shape = IconShape::RoundedRect, .origin = head, .at = {-0.27f, -0.19f},
                         .halfSize = {0.07f, 0.26f}, .degrees = -35.0f, .corner = 0.05f, .imageColour = false,
                         .color = {0.9f, 0.92f, 0.95f, 1.0f}});
    RegisterIcon("icon_axe", axe);
    RegisterWoodCutModels();
    RegisterGame({.scene = "WoodCut",
                  .menuButton = MenuButton{.label = "Wood Cut", .icon = "icon_axe", .colour = {0.86f, 0.5f, 0.18f, 1.0f}}});
    RegisterWoodCutSounds();
    RegisterWoodCutTune();
}
