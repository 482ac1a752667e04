#pragma once

#include "backend/draw/GlObjects.h"
#include "engine/math/Matrix4.h"

#include <memory>
#include <string>

// The sun's shadow map: one depth texture drawn from the sun (SunLight::ShadowMatrix) before the
// lit pass, which compares against it with a few filtered taps (soft edges). Between Begin and
// End the caller draws the casters with `program()`; End puts the framebuffer, viewport and
// scissor back as they were. Needs the context current for its whole life.
class ShadowPass {
public:
    static constexpr int DefaultSize = 768;

    // Null, with `error` set, when the program or the framebuffer cannot be made.
    static std::unique_ptr<ShadowPass> Create(std::string& error, int size = DefaultSize);
    ~ShadowPass();

    void Begin(const Matrix4& lightViewProjection);
    void End();

    GLuint program() const { return depthProgram.get(); }
    GLuint depthTexture() const { return depth.get(); }
    int size() const { return mapSize; }

private:
    ShadowPass() = default;
    int mapSize = DefaultSize;
    GlProgram depthProgram;
    GLint lightUniform = -1;
    GlTexture depth;
    GlFramebuffer framebuffer;

    GLint savedFramebuffer = 0;
    GLint savedViewport[4] = {0, 0, 0, 0};
    GLboolean savedScissor = GL_FALSE;
};
