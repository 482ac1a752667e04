#pragma once

#include "engine/scene/Prefab.h"

// The sheep as the shearing game builds it: a round woolly body on four legs with a dark face.
// The root carries the body's collider, Shave and SheepRotator, and every wool piece is a direct
// child (a white ball with a small sphere collider on the "Wool" layer, tagged "Wool"). Legs,
// head and ears are drawn by the root itself, since any child would count as wool.
struct SheepTemplateOptions {
    int woolPieces = 150;
    bool turns = true;  // with a SheepRotator
};

PrefabRef MakeSheepPrefab(const SheepTemplateOptions& options);
// One loose wool piece, for dressing a model by hand with WoolMaker.
PrefabRef MakeWoolPiecePrefab();

// Sizes the scene and the bot's view of a sheep agree on, in the sheep's own space.
namespace SheepBody {
inline constexpr float CentreHeight = 1.05f;  // the body's centre above the feet
inline constexpr float SkinRadius = 0.75f;    // the body collider
inline constexpr float WoolRadius = 0.075f;   // a piece's collider
inline constexpr float WoolLift = 0.09f;      // a piece's centre above the skin
}  // namespace SheepBody
