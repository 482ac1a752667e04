#pragma once

#include "engine/math/Vector3.h"
#include "backend/draw/CameraView.h"
#include "engine/math/Matrix4.h"

// The one light of the world: a sun high behind the camera's left shoulder, the same in every
// scene, and the box its shadow map covers.
namespace SunLight {
// Towards the sun, unit length.
Vector3 ToLight();

// How far from the camera shadows reach, and how high above the ground a caster may stand.
inline constexpr float Reach = 45.0f;
inline constexpr float CasterHeight = 7.0f;

// The orthographic view-projection from the sun onto what `camera` sees of the ground (its view
// out to Reach, cut at the ground, and the casters standing on that), for the shadow map.
// Depth grows away from the sun.
Matrix4 ShadowMatrix(const CameraView& camera);
}  // namespace SunLight
