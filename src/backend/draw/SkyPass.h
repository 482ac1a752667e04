#pragma once

#include "backend/draw/CameraView.h"
#include "backend/draw/GlObjects.h"

#include <memory>
#include <string>

// The sky behind the world: a gradient from a pale haze at the horizon to a deeper blue overhead,
// worked out per pixel from the camera's view direction, drawn after the solid meshes only where
// nothing was drawn (at the far plane). The lit pass fades distant surfaces into the same colours
// (Shaders.h, SkyColourGlsl), so the ground's far edge melts into the horizon.
class SkyPass {
public:
    static std::unique_ptr<SkyPass> Create(std::string& error);
    ~SkyPass();

    void Draw(const CameraView& camera);

private:
    SkyPass() = default;
    GlProgram program;
    GlVertexArray vao;  // empty: the vertex shader makes the screen's triangle from its index
};
