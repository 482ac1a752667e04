/*
 * Draws a frame in layers: bars, sky, the world through the main camera, then the UI on top.
 * Create builds the font, painter and both passes, and hands out a renderer only when all of them
 * exist, so DrawFrame uses them without checks. The letterbox viewport confines everything after
 * the bars, and a multisampled frame is resolved last.
 */
#include "render/Renderer.h"

#include "render/PoseInterpolation.h"

#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "render/CameraView.h"

#include <epoxy/gl.h>

namespace {
// The colour of the bars outside the game, and of the sky behind the world.
constexpr float BarColor[3] = {0.07f, 0.07f, 0.09f};
constexpr float SkyColor[3] = {0.62f, 0.80f, 0.93f};

// The camera the player looks through, found as Camera::main() finds it but in the scene drawn.
const Camera* MainCameraOf(const Scene& scene) {
    // With several matching cameras the first one found wins; with none the world is not drawn,
    // but the UI still is.
    for (const Camera* c : scene.FindObjectsOfType<Camera>()) {
        if (c->gameObject().CompareTag("MainCamera") && c->isActiveAndEnabled()) {
            return c;
        }
    }
    return nullptr;
}
}  // namespace

std::unique_ptr<Renderer> Renderer::Create(std::string& error, int samples) {
    std::unique_ptr<Renderer> r(new Renderer(samples));
    // The font comes first because the painter is built on a reference to it.
    r->font = FontAtlas::LoadDefault(error);
    if (!r->font) {
        return nullptr;
    }
    r->painter = std::make_unique<UiPainter>(*r->font);
    r->world = WorldPass::Create(error);
    r->ui = UiPass::Create(error);
    if (!r->world || !r->ui) {
        return nullptr;
    }
    return r;
}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(const Scene* scene, int drawableWidth, int drawableHeight, const PoseInterpolation* poses) {
    const Letterbox box = Letterbox::Fit(static_cast<float>(drawableWidth), static_cast<float>(drawableHeight));
    const Letterbox::Viewport vp = box.GlViewport();

    const bool multisampled = multisample.Begin(drawableWidth, drawableHeight);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    // glClear obeys the scissor box and not the viewport, so the bars are cleared with the scissor
    // test off. When the game fills the drawable there are no bars and the clear is skipped.
    if (vp.width < drawableWidth || vp.height < drawableHeight) {
        glClearColor(BarColor[0], BarColor[1], BarColor[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glClearColor(SkyColor[0], SkyColor[1], SkyColor[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Reset here so that a frame without a scene or camera does not report the last frame's
    // counts.
    stats = {};
    if (scene != nullptr) {
        if (const Camera* camera = MainCameraOf(*scene)) {
            CameraView view = CameraView::FromCamera(*camera);
            // With poses given, the camera must be placed by them as the meshes are in Gather.
            // Only position and facing are replaced; the field of view and clip planes stay the
            // camera's own.
            if (poses != nullptr) {
                Vector3 at;
                Quaternion facing;
                poses->WorldPose(camera->transform(), at, facing);
                view = CameraView::Make(at, facing, camera->fieldOfView, camera->nearClipPlane, camera->farClipPlane,
                                        static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()));
            }
            worldList.Gather(*scene, view, poses);
            world->Draw(worldList, view);
            stats.meshInstances = worldList.InstanceCount();
            stats.particles = static_cast<int>(worldList.particles.size());
        }
        CollectUiDrawList(*scene, uiItems);
        // A viewport 900 pixels high over a Screen height of 1800 gives 0.5 pixels per unit.
        const float pixelsPerUnit = static_cast<float>(vp.height) / static_cast<float>(Screen::height());
        if (!painter->Paint(uiItems, pixelsPerUnit, uiGeometry)) {
            // The atlas filled up (many sizes of text): start it afresh and lay out again.
            font->Reset();
            painter->Paint(uiItems, pixelsPerUnit, uiGeometry);
        }
        ui->Draw(uiGeometry, *font);
        stats.uiQuads = uiGeometry.QuadCount();
    }
    glDisable(GL_SCISSOR_TEST);  // the resolve would be cut to it
    if (multisampled) {
        multisample.Resolve();
    }
}
