#pragma once

#include "engine/math/Color.h"

// The colours the games' models share, so a stem or a steel edge is the same in every scene.
namespace ModelPalette {
inline const Color Wood{0.62f, 0.43f, 0.24f, 1.0f};
inline const Color DarkWood{0.36f, 0.24f, 0.13f, 1.0f};
inline const Color EndGrain{0.93f, 0.78f, 0.52f, 1.0f};
inline const Color GrainRing{0.80f, 0.60f, 0.36f, 1.0f};
inline const Color LeafGreen{0.25f, 0.62f, 0.2f, 1.0f};
inline const Color DeepGreen{0.12f, 0.42f, 0.14f, 1.0f};
inline const Color Stem{0.38f, 0.26f, 0.12f, 1.0f};
inline const Color White{0.98f, 0.98f, 0.96f, 1.0f};
inline const Color Black{0.06f, 0.05f, 0.05f, 1.0f};
inline const Color Plate{0.97f, 0.94f, 0.86f, 1.0f};
inline const Color Wool{0.97f, 0.97f, 0.94f, 1.0f};
inline const Color Steel{0.78f, 0.8f, 0.84f, 1.0f};
inline const Color DarkSteel{0.3f, 0.32f, 0.36f, 1.0f};
inline const Color Hat{0.82f, 0.18f, 0.16f, 1.0f};
inline const Color Beard{0.45f, 0.27f, 0.12f, 1.0f};
inline const Color Shirt{0.8f, 0.15f, 0.15f, 1.0f};
inline const Color Skin{0.96f, 0.78f, 0.64f, 1.0f};
inline const Color Orange{0.98f, 0.55f, 0.12f, 1.0f};
}  // namespace ModelPalette
