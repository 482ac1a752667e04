#pragma once

#include "backend/draw/GlObjects.h"

#include <memory>
#include <string>

// The picture last shown, kept so a scene change can fade it out: the scene load happens inside a
// game frame, so by the time the new scene draws, the old one is gone but for this copy. Copied
// from the drawing after each picture (one copy inside the GPU's memory), and drawn over the new
// scene's first pictures, fading.
class LastPicture {
public:
    static std::unique_ptr<LastPicture> Create(std::string& error);

    // Copies what was just drawn (the whole drawable, bars included).
    void Keep(int drawableWidth, int drawableHeight);
    // Lays the kept picture over the drawable at `alpha` (0 draws nothing). False when none is kept.
    bool Draw(float alpha, int drawableWidth, int drawableHeight);
    bool Kept() const { return width > 0; }

private:
    LastPicture() = default;

    GlProgram program;
    GLint alphaUniform = -1;
    GLint pictureSampler = -1;
    GlVertexArray vao;
    GlTexture texture;
    int width = 0;
    int height = 0;
};
