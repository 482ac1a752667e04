/*
 * Registers by name what sheep shearing draws on: two physics layers, an icon, models, a game
 * entry, sounds and a tune. The icon is put together here as a list of flat parts, and the models,
 * sounds and tune come from the game's own registration functions. MakeSheepPrefab looks the two
 * layers up by the same names, and the tune is registered under the scene name given in the game
 * entry.
 */
#include "game/sheepshave/SheepShaveContent.h"

#include "engine/physics/LayerMask.h"
#include "engine/ui/IconTable.h"
#include "game/content/GameCatalogue.h"
#include "game/sheepshave/SheepShaveModels.h"
#include "game/sheepshave/SheepShaveSounds.h"
#include "game/sheepshave/SheepShaveTune.h"

void RegisterSheepShaveContent() {
    LayerMask::Register("Wool", 9);
    LayerMask::Register("Sheep", 10);
    // A sheep in profile looking right, its fleece in the image's colour: legs, puffs round a
    // middle, the head, an ear and an eye.
    const Vector2 body{-0.1f, 0.05f};
    const Color dark{0.15f, 0.13f, 0.14f, 1.0f};
    IconDrawing sheep;
    for (const float side : {-0.4f, 0.3f}) {
        // With imageColour off a leg stays dark whatever colour the image is given; the fleece
        // parts leave it at its default.
        sheep.parts.push_back({.shape = IconShape::RoundedRect, .origin = body, .at = {side, -0.55f},
                               .halfSize = {0.09f, 0.25f}, .corner = 0.06f, .imageColour = false, .color = dark});
    }
    // Each row is a puff's x, y and half size: the first, before the origin is added, spans x from
    // -0.75 to -0.15.
    const float puffs[][3] = {{-0.45f, 0.05f, 0.3f}, {-0.2f, 0.28f, 0.32f}, {0.15f, 0.3f, 0.3f},
                              {0.4f, 0.08f, 0.28f},  {0.2f, -0.2f, 0.3f},  {-0.2f, -0.22f, 0.3f}};
    for (const auto& p : puffs) {
        sheep.parts.push_back({.origin = body, .at = {p[0], p[1]}, .halfSize = {p[2], p[2]}, .shade = 0.86f});
    }
    sheep.parts.push_back({.origin = body, .at = {0.0f, 0.04f}, .halfSize = {0.5f, 0.36f}});
    sheep.parts.push_back(
        {.origin = body, .at = {0.64f, 0.12f}, .halfSize = {0.2f, 0.26f}, .degrees = 20.0f, .imageColour = false, .color = dark});
    sheep.parts.push_back(
        {.origin = body, .at = {0.58f, 0.36f}, .halfSize = {0.14f, 0.06f}, .degrees = 30.0f, .imageColour = false, .color = dark});
    // The eye lies inside the head, 0.06 right of and above its centre, so it needs a fixed light
    // colour to show.
    sheep.parts.push_back({.origin = body, .at = {0.7f, 0.18f}, .halfSize = {0.04f, 0.04f}, .imageColour = false,
                           .color = Color::white()});
    // The menu button below finds the icon by this same string.
    RegisterIcon("icon_sheep", sheep);
    RegisterSheepShaveModels();
    RegisterGame({.scene = "SheepShave",
                  .menuButton = MenuButton{.label = "Sheep Shave", .icon = "icon_sheep", .colour = {0.28f, 0.55f, 0.9f, 1.0f},
                                           .iconColour = {0.97f, 0.97f, 0.95f, 1.0f}}});
    RegisterSheepShaveSounds();
    RegisterSheepShaveTune();
}
