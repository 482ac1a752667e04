/*
 * Owns a depth-only framebuffer and switches OpenGL over to it and back. Create builds the
 * program, the texture and the framebuffer once. Begin then saves the caller's state in members,
 * clears the map and loads the sun's matrix, and End restores from those same members, so the two
 * must be called in pairs and not nested. What is drawn between them leaves its depth nearest the
 * sun in the texture.
 */
#include "backend/draw/ShadowPass.h"

#include "backend/draw/Shaders.h"

std::unique_ptr<ShadowPass> ShadowPass::Create(std::string& error, int size) {
    std::unique_ptr<ShadowPass> pass(new ShadowPass());
    pass->mapSize = size;
    pass->depthProgram = BuildProgram(Shaders::ShadowVertex, Shaders::ShadowFragment, error);
    if (!pass->depthProgram) {
        return nullptr;
    }
    pass->lightUniform = glGetUniformLocation(pass->depthProgram.get(), "uLightViewProjection");

    pass->depth = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, pass->depth.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Linear filtering of a compared depth texture gives each tap a 2 x 2 blend of lit and shaded.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // sampler2DShadow needs this mode, and its result is undefined without it. With GL_LEQUAL a
    // tap gives 1 (lit) where the point is no farther from the sun than the stored depth, else 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);

    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    pass->framebuffer = MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, pass->framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, pass->depth.get(), 0);
    // Depth only. OpenGL ES (WebGL2) has only the plural call; the desktop keeps its own.
#ifdef __EMSCRIPTEN__
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
#else
    glDrawBuffer(GL_NONE);
#endif
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Put back before the status is acted on, so the failure path also leaves the caller's
    // framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "shadow map framebuffer incomplete";
        return nullptr;
    }
    return pass;
}

ShadowPass::~ShadowPass() = default;

void ShadowPass::Begin(const Matrix4& lightViewProjection) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &savedFramebuffer);
    glGetIntegerv(GL_VIEWPORT, savedViewport);
    savedScissor = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
    // glClear obeys both the scissor and the depth mask, so both are set before it; otherwise old
    // depths could survive in parts of the map.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, mapSize, mapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushed back a little, so a lit surface does not shade itself in stripes.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(depthProgram.get());
    glUniformMatrix4fv(lightUniform, 1, GL_FALSE, lightViewProjection.data());
}

void ShadowPass::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(savedFramebuffer));
    glViewport(savedViewport[0], savedViewport[1], savedViewport[2], savedViewport[3]);
    if (savedScissor == GL_TRUE) {
        glEnable(GL_SCISSOR_TEST);
    }
    // Depth state is not saved by Begin: after End the test is on, with this function and with
    // writing enabled.
    glDepthFunc(GL_LEQUAL);
}
