#pragma once

#include "backend/draw/CameraView.h"
#include "backend/draw/UiGeometry.h"
#include "backend/draw/WorldDrawList.h"

#include <cstdint>

// A fingerprint of everything a frame puts on screen: the drawable's size, the camera, every
// mesh copy, particle and line of the world, and every vertex of the UI. Two frames with the same
// fingerprint are the same picture, so a still screen (the menu, a panel over a paused game) need
// not be drawn again: on software OpenGL one picture costs tens of milliseconds of CPU.
std::uint64_t FrameSignature(int drawableWidth, int drawableHeight, const CameraView* camera,
                             const WorldDrawList& world, const UiGeometry& ui);
