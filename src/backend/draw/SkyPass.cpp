/*
 * Fills the background with one triangle made from vertex indices alone, turning the camera's axes
 * and field of view into a direction for each pixel.
 */
#include "backend/draw/SkyPass.h"

#include "engine/input/Input.h"
#include "backend/draw/Shaders.h"

std::unique_ptr<SkyPass> SkyPass::Create(std::string& error) {
    std::unique_ptr<SkyPass> pass(new SkyPass());
    pass->program = BuildProgram(Shaders::SkyVertex, Shaders::SkyFragment.c_str(), error);
    if (!pass->program) {
        return nullptr;
    }
    pass->vao = MakeVertexArray();
    return pass;
}

SkyPass::~SkyPass() = default;

void SkyPass::Draw(const CameraView& camera) {
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    const GLuint p = program.get();
    glUseProgram(p);
    glUniform3f(glGetUniformLocation(p, "uRight"), camera.right.x, camera.right.y, camera.right.z);
    glUniform3f(glGetUniformLocation(p, "uUp"), camera.up.x, camera.up.y, camera.up.z);
    glUniform3f(glGetUniformLocation(p, "uForward"), camera.forward.x, camera.forward.y, camera.forward.z);
    // tanHalfFov is the vertical one: 0.5 on a 9:16 screen gives 0.281 across.
    glUniform2f(glGetUniformLocation(p, "uTan"), camera.tanHalfFov * aspect, camera.tanHalfFov);
    glEnable(GL_DEPTH_TEST);
    // The triangle's depth is exactly 1.0, the same as a buffer cleared to the default, so GL_LESS
    // would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(vao.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}
