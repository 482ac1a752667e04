/*
 * Makes and deletes OpenGL objects and turns shader source into a linked program. The Make
 * functions wrap new names in owners whose destructors call back into the deleters here.
 * BuildProgram compiles both stages through Compile, which hands back either a raw shader name its
 * caller must delete or 0 with the error text set.
 */
#include "backend/draw/GlObjects.h"

#include <vector>

namespace GlDelete {
void Buffer(GLuint n) { glDeleteBuffers(1, &n); }
void VertexArray(GLuint n) { glDeleteVertexArrays(1, &n); }
void Texture(GLuint n) { glDeleteTextures(1, &n); }
void Program(GLuint n) { glDeleteProgram(n); }
void Framebuffer(GLuint n) { glDeleteFramebuffers(1, &n); }
void Renderbuffer(GLuint n) { glDeleteRenderbuffers(1, &n); }
}  // namespace GlDelete

GlBuffer MakeBuffer() {
    GLuint n = 0;
    glGenBuffers(1, &n);
    return GlBuffer(n);
}

GlVertexArray MakeVertexArray() {
    GLuint n = 0;
    glGenVertexArrays(1, &n);
    return GlVertexArray(n);
}

GlTexture MakeTexture() {
    GLuint n = 0;
    glGenTextures(1, &n);
    return GlTexture(n);
}

GlFramebuffer MakeFramebuffer() {
    GLuint n = 0;
    glGenFramebuffers(1, &n);
    return GlFramebuffer(n);
}

GlRenderbuffer MakeRenderbuffer() {
    GLuint n = 0;
    glGenRenderbuffers(1, &n);
    return GlRenderbuffer(n);
}

namespace {
GLuint Compile(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
#ifdef __EMSCRIPTEN__
    // WebGL2 speaks GLSL ES 3.00. The programs use nothing beyond it, so only the first line
    // changes, and ES wants the precision said: high, as the desktop computes.
    std::string es(source);
    // The match is at offset 0, so a source with a blank line or a comment before its version line
    // goes through unchanged.
    const std::string core = "#version 330 core";
    if (es.compare(0, core.size(), core) == 0) {
        es.replace(0, core.size(),
                   "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;");
    }
    const char* esSource = es.c_str();
    glShaderSource(shader, 1, &esSource, nullptr);
#else
    glShaderSource(shader, 1, &source, nullptr);
#endif
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one byte, already zero, so data() is a terminated string even when the driver
        // reports no log.
        std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram BuildProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vs == 0) {
        return {};
    }
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fs == 0) {
        glDeleteShader(vs);
        return {};
    }
    GlProgram program(glCreateProgram());
    glAttachShader(program.get(), vs);
    glAttachShader(program.get(), fs);
    glLinkProgram(program.get());
    // Deleting an attached shader only flags it: the driver keeps it until the program goes, so no
    // shader names are left to track, whether the link worked or not.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program.get(), GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program.get(), static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("link: ") + log.data();
        // The failed program is still owned by `program`, whose destructor deletes it on this
        // return.
        return {};
    }
    return program;
}
