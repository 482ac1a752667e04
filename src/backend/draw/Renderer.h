#pragma once

#include "engine/ui/UiDrawList.h"
#include "backend/draw/CameraView.h"
#include "backend/draw/FontAtlas.h"
#include "backend/draw/LastPicture.h"
#include "backend/window/Letterbox.h"
#include "backend/draw/MultisampleTarget.h"
#include "backend/draw/UiGeometry.h"
#include "backend/draw/UiPainter.h"
#include "backend/draw/UiPass.h"
#include "backend/draw/WorldDrawList.h"
#include "backend/draw/WorldPass.h"
#include "backend/draw/UiTransitions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Scene;

// Draws one frame of a scene into the current OpenGL context's default framebuffer: bars around
// the letterboxed 9:16 screen, the world through the main camera, then the canvases on top. Reads
// the scene and changes nothing in it.
class Renderer {
public:
    // Null, with `error` set, when a program does not build or the font is missing. With
    // `samples` above 1 the frame is drawn multisampled and resolved onto the window.
    static std::unique_ptr<Renderer> Create(std::string& error, int samples = 0);
    ~Renderer();

    // `scene` may be null (nothing loaded): only the background is drawn. With `poses` the world
    // (camera included) is drawn as it is at their draw time, between two game states.
    void DrawFrame(const Scene* scene, int drawableWidth, int drawableHeight, const PoseInterpolation* poses = nullptr);
    // As DrawFrame, but when the picture would be the very one drawn last (FrameSignature.h) it
    // draws nothing and returns false: the caller leaves the window showing it, without a swap.
    bool DrawFrameIfChanged(const Scene* scene, int drawableWidth, int drawableHeight,
                            const PoseInterpolation* poses = nullptr);

    struct Stats {
        int meshInstances = 0;
        int particles = 0;
        int uiQuads = 0;
    };
    const Stats& lastFrame() const { return stats; }

    // The sun's shadows on or off (on unless HOMESTEAD_SHADOWS=0): to see and measure what they do.
    void SetShadows(bool on) { world->SetShadows(on); }

    // The scene fades and panel eases (UiTransitions.h), timed by the clock given before each
    // picture; without one the picture shows the state as it is.
    UiTransitions& Transitions() { return transitions; }

private:
    explicit Renderer(int samples) : multisample(samples) {}

    // Reads the scene into the draw lists; then Render turns them into OpenGL calls.
    void Prepare(const Scene* scene, int drawableWidth, int drawableHeight, const PoseInterpolation* poses);
    void Render(int drawableWidth, int drawableHeight);

    std::unique_ptr<FontAtlas> font;
    std::unique_ptr<UiPainter> painter;
    std::unique_ptr<WorldPass> world;
    std::unique_ptr<UiPass> ui;
    std::unique_ptr<LastPicture> lastPicture;  // null where it cannot be made: scenes then cut
    MultisampleTarget multisample;
    WorldDrawList worldList;
    std::vector<UiDrawItem> uiItems;
    UiGeometry uiGeometry;
    UiTransitions transitions;
    std::vector<size_t> itemStarts;
    std::optional<CameraView> view;  // this frame's, when the scene has a main camera
    std::optional<std::uint64_t> drawnSignature;
    Stats stats;
};
