#pragma once

#include "backend/draw/GlObjects.h"

// An offscreen multisampled framebuffer the frame is drawn into and then resolved onto the
// window's own (single-sampled) one, so edges are smooth where the GPU can afford it while
// screenshots still read the default framebuffer.
class MultisampleTarget {
public:
    explicit MultisampleTarget(int samples) : samples(samples) {}

    // Binds the target at this size (remade when the window's drawable size changed). False when
    // the driver cannot make it; the frame then goes straight to the window.
    bool Begin(int width, int height);
    // Copies the picture onto the default framebuffer and binds that again.
    void Resolve();

private:
    int samples;
    int width = 0;
    int height = 0;
    bool broken = false;
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
#ifdef __EMSCRIPTEN__
    GlFramebuffer resolved;  // the single-sampled step WebGL2 needs between the samples and the canvas
    GlRenderbuffer resolvedColor;
    int resolvedWidth = 0;
    int resolvedHeight = 0;
#endif
};
