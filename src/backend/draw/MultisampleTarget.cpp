#include "backend/draw/MultisampleTarget.h"

bool MultisampleTarget::Begin(int w, int h) {
    if (broken || samples <= 1) {
        return false;
    }
    if (!framebuffer || w != width || h != height) {
        framebuffer = MakeFramebuffer();
        color = MakeRenderbuffer();
        depth = MakeRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, color.get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, depth.get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.get());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.get());
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            broken = true;
            return false;
        }
        width = w;
        height = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
    return true;
}

void MultisampleTarget::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.get());
#ifdef __EMSCRIPTEN__
    // WebGL2 refuses a resolve straight into the canvas unless its format is the target's exactly
    // (an RGB canvas is not RGBA8). A resolve into a single-sampled RGBA8 target of the same size
    // is always allowed, and so is a plain copy from there onto the canvas.
    if (!resolved || resolvedWidth != width || resolvedHeight != height) {
        resolved = MakeFramebuffer();
        resolvedColor = MakeRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor.get());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.get());
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColor.get());
        resolvedWidth = width;
        resolvedHeight = height;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.get());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.get());
#endif
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
