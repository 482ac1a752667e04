#pragma once

#include <epoxy/gl.h>

#include <string>
#include <utility>

// Owners of OpenGL names: each deletes its object when it goes, and moves but never copies.
// They must die while the context that made them is still current.
template <void (*Delete)(GLuint)>
class GlName {
public:
    GlName() = default;
    explicit GlName(GLuint n) : name(n) {}
    ~GlName() { Release(); }
    GlName(GlName&& o) noexcept : name(std::exchange(o.name, 0u)) {}
    GlName& operator=(GlName&& o) noexcept {
        if (this != &o) {
            Release();
            name = std::exchange(o.name, 0u);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint get() const { return name; }
    explicit operator bool() const { return name != 0; }

private:
    void Release() {
        if (name != 0) {
            Delete(name);
            name = 0;
        }
    }
    GLuint name = 0;
};

namespace GlDelete {
void Buffer(GLuint n);
void VertexArray(GLuint n);
void Texture(GLuint n);
void Program(GLuint n);
void Framebuffer(GLuint n);
void Renderbuffer(GLuint n);
}  // namespace GlDelete

using GlBuffer = GlName<GlDelete::Buffer>;
using GlVertexArray = GlName<GlDelete::VertexArray>;
using GlTexture = GlName<GlDelete::Texture>;
using GlProgram = GlName<GlDelete::Program>;
using GlFramebuffer = GlName<GlDelete::Framebuffer>;
using GlRenderbuffer = GlName<GlDelete::Renderbuffer>;

GlBuffer MakeBuffer();
GlVertexArray MakeVertexArray();
GlTexture MakeTexture();
GlFramebuffer MakeFramebuffer();
GlRenderbuffer MakeRenderbuffer();

// Compiles and links a vertex and a fragment shader. An empty program, with `error` set (the
// driver's log), when either fails.
GlProgram BuildProgram(const char* vertexSource, const char* fragmentSource, std::string& error);
