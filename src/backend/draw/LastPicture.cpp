/*
 * Keeps a copy of the default framebuffer in a texture and blends it back over later drawing.
 * Create builds the program and the empty objects, Keep fills the texture and sets the size that
 * Kept tests, and Draw lays it down with one triangle.
 */
#include "backend/draw/LastPicture.h"

#include <epoxy/gl.h>

namespace {
// One triangle over the whole drawable, its corners made from the vertex number: no buffers.
const char* const Vertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";
// Vertices 0, 1 and 2 land on (-1,-1), (3,-1) and (-1,3), so vUv runs from 0 to 1 across the
// visible part. The texture has no alpha, so opacity comes from uAlpha alone.
const char* const Fragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
uniform float uAlpha;
out vec4 colour;
void main() {
    colour = vec4(texture(uPicture, vUv).rgb, uAlpha);
}
)";
}  // namespace

std::unique_ptr<LastPicture> LastPicture::Create(std::string& error) {
    std::unique_ptr<LastPicture> p(new LastPicture());
    p->program = BuildProgram(Vertex, Fragment, error);
    if (!p->program) {
        return nullptr;
    }
    p->alphaUniform = glGetUniformLocation(p->program.get(), "uAlpha");
    p->pictureSampler = glGetUniformLocation(p->program.get(), "uPicture");
    // A core profile refuses to draw without a bound vertex array, even one with no attributes.
    p->vao = MakeVertexArray();
    p->texture = MakeTexture();
    return p;
}

void LastPicture::Keep(int drawableWidth, int drawableHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0) {
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.get());
    if (drawableWidth != width || drawableHeight != height) {
        width = drawableWidth;
        height = drawableHeight;
        // Three channels: a page's canvas may have no alpha, and a copy may drop channels, never add them.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter wants mipmaps; without this the texture would be incomplete
        // and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
}

bool LastPicture::Draw(float alpha, int drawableWidth, int drawableHeight) {
    if (!Kept()) {
        return false;
    }
    if (alpha <= 0.0f) {
        return true;
    }
    glViewport(0, 0, drawableWidth, drawableHeight);
    // Blending stays on and both tests stay off afterwards, so later drawing must set its own
    // state.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program.get());
    glUniform1f(alphaUniform, alpha);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.get());
    glUniform1i(pictureSampler, 0);
    glBindVertexArray(vao.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    return true;
}
