/*
 * Draws one picture of a scene: the world inside a letterboxed area, the UI over it and, during a
 * transition, the old picture on top. Prepare turns the scene into a camera view, a world list and
 * UI geometry; Render then draws from those without reading the scene. Between the two,
 * DrawFrameIfChanged computes a signature of the prepared data and skips Render when it equals
 * that of the last picture drawn.
 */
#include "backend/draw/Renderer.h"

#include "backend/image/FrameSignature.h"
#include "backend/draw/PoseInterpolation.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "backend/draw/CameraView.h"

#include <epoxy/gl.h>

namespace {
// The colour of the bars outside the game, and of the sky behind the world.
constexpr float BarColor[3] = {0.07f, 0.07f, 0.09f};
constexpr float SkyColor[3] = {0.62f, 0.80f, 0.93f};

// The camera the player looks through, found as Camera::main() finds it but in the scene drawn.
const Camera* MainCameraOf(const Scene& scene) {
    for (const Camera* c : scene.FindObjectsOfType<Camera>()) {
        // The first match in search order wins; with none, the caller gets null and the world is
        // not drawn.
        if (c->gameObject().CompareTag("MainCamera") && c->isActiveAndEnabled()) {
            return c;
        }
    }
    return nullptr;
}
}  // namespace

std::unique_ptr<Renderer> Renderer::Create(std::string& error, int samples) {
    std::unique_ptr<Renderer> r(new Renderer(samples));
    r->font = FontAtlas::LoadDefault(error);
    if (!r->font) {
        return nullptr;
    }
    // The painter is built on the atlas itself, so the font must have loaded by now.
    r->painter = std::make_unique<UiPainter>(*r->font);
    r->world = WorldPass::Create(error);
    r->ui = UiPass::Create(error);
    if (!r->world || !r->ui) {
        return nullptr;
    }
    // The last picture is optional: its error is dropped, and a null pointer just makes Render
    // leave out the fade.
    std::string unused;
    r->lastPicture = LastPicture::Create(unused);
    return r;
}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(const Scene* scene, int drawableWidth, int drawableHeight, const PoseInterpolation* poses) {
    Prepare(scene, drawableWidth, drawableHeight, poses);
    Render(drawableWidth, drawableHeight);
    // Stored here too, so that a later DrawFrameIfChanged compares with this picture and not an
    // older one.
    drawnSignature = FrameSignature(drawableWidth, drawableHeight, view ? &*view : nullptr, worldList, uiGeometry);
}

bool Renderer::DrawFrameIfChanged(const Scene* scene, int drawableWidth, int drawableHeight,
                                  const PoseInterpolation* poses) {
    Prepare(scene, drawableWidth, drawableHeight, poses);
    const std::uint64_t signature =
        FrameSignature(drawableWidth, drawableHeight, view ? &*view : nullptr, worldList, uiGeometry);
    // On false the lists and stats are already refreshed, but Render has not run and the stored
    // signature stays.
    if (drawnSignature == signature) {
        return false;
    }
    Render(drawableWidth, drawableHeight);
    drawnSignature = signature;
    return true;
}

void Renderer::Prepare(const Scene* scene, int drawableWidth, int drawableHeight, const PoseInterpolation* poses) {
    const Letterbox box = Letterbox::Fit(static_cast<float>(drawableWidth), static_cast<float>(drawableHeight));
    const Letterbox::Viewport vp = box.GlViewport();
    // Emptied before the null check, so that a null scene gives an empty picture instead of the
    // previous one's contents.
    stats = {};
    view.reset();
    worldList.Clear();
    uiGeometry.Clear();
    if (scene == nullptr) {
        return;
    }
    if (const Camera* camera = MainCameraOf(*scene)) {
        view = CameraView::FromCamera(*camera);
        if (poses != nullptr) {
            Vector3 at;
            Quaternion facing;
            poses->WorldPose(camera->transform(), at, facing);
            // The aspect comes from the game's Screen size, not the drawable's, because the world
            // is drawn into the letterboxed area and not across the bars.
            view = CameraView::Make(at, facing, camera->fieldOfView, camera->nearClipPlane, camera->farClipPlane,
                                    static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()));
        }
        worldList.Gather(*scene, *view, poses);
        stats.meshInstances = worldList.InstanceCount();
        stats.particles = static_cast<int>(worldList.particles.size());
    }
    CollectUiDrawList(*scene, uiItems);
    // Pixels of the game's area per Screen unit: a viewport 1080 high over a Screen height of 720
    // gives 1.5. The casts keep the fraction that integer division would lose.
    const float pixelsPerUnit = static_cast<float>(vp.height) / static_cast<float>(Screen::height());
    std::vector<size_t>* starts = transitions.enabled() ? &itemStarts : nullptr;
    if (!painter->Paint(uiItems, pixelsPerUnit, uiGeometry, poses, starts)) {
        // The atlas filled up (many sizes of text): start it afresh and lay out again.
        font->Reset();
        painter->Paint(uiItems, pixelsPerUnit, uiGeometry, poses, starts);
    }
    transitions.Apply(uiItems, itemStarts, uiGeometry);
    stats.uiQuads = uiGeometry.QuadCount();
}

// Must get the same drawable size as Prepare, since the UI geometry was laid out for the viewport
// that size gives.
void Renderer::Render(int drawableWidth, int drawableHeight) {
    const Letterbox box = Letterbox::Fit(static_cast<float>(drawableWidth), static_cast<float>(drawableHeight));
    const Letterbox::Viewport vp = box.GlViewport();

    // On false the drawing goes straight to the window's framebuffer, and the resolve below is
    // skipped.
    const bool multisampled = multisample.Begin(drawableWidth, drawableHeight);
    // glClear obeys the scissor, so one left on would keep the bars from being cleared to the
    // window's edges.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    if (vp.width < drawableWidth || vp.height < drawableHeight) {
        glClearColor(BarColor[0], BarColor[1], BarColor[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(vp.x, vp.y, vp.width, vp.height);
    // The viewport does not limit glClear; without the scissor the sky colour would cover the bars
    // as well.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glClearColor(SkyColor[0], SkyColor[1], SkyColor[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (view) {
        world->Draw(worldList, *view);
    }
    if (!uiGeometry.vertices.empty()) {
        ui->Draw(uiGeometry, *font);
    }
    glDisable(GL_SCISSOR_TEST);  // the resolve would be cut to it
    if (multisampled) {
        multisample.Resolve();
    }
    // Runs after the resolve, which has bound the window's framebuffer again, so it works with the
    // finished picture there.
    if (lastPicture) {
        const float old = transitions.OldPictureAlpha();
        if (old > 0.0f) {
            // While the old picture still shows, Keep is not called, so a half-faded frame does
            // not take the place of the picture being faded out.
            lastPicture->Draw(old, drawableWidth, drawableHeight);
        } else if (transitions.enabled()) {
            lastPicture->Keep(drawableWidth, drawableHeight);
        }
    }
}
