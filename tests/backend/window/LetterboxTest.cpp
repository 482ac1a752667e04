#ifdef HOMESTEAD_HAVE_WINDOW

#include "engine/camera/Camera.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "backend/draw/CameraView.h"
#include "backend/window/Letterbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Two windows: the default portrait one (no bars) and a landscape one (bars left and right).
struct WindowCase {
    float width;
    float height;
};
const WindowCase Windows[] = {{540.0f, 960.0f}, {1600.0f, 900.0f}};

TEST(LetterboxTest, WindowCornersAndCentreLandOnTheLogicalScreen) {
    for (const WindowCase& w : Windows) {
        SCOPED_TRACE(std::to_string(w.width) + " x " + std::to_string(w.height));
        const Letterbox box = Letterbox::Fit(w.width, w.height);
        EXPECT_NEAR(box.width / box.height, 9.0f / 16.0f, 1e-4f);
        // The game's top-left corner in the window is the logical top-left (0, 1920).
        const Vector2 topLeft = box.ToLogical(box.offsetX, box.offsetY);
        EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
        EXPECT_NEAR(topLeft.y, 1920.0f, 1e-3f);
        const Vector2 bottomRight = box.ToLogical(box.offsetX + box.width, box.offsetY + box.height);
        EXPECT_NEAR(bottomRight.x, 1080.0f, 1e-3f);
        EXPECT_NEAR(bottomRight.y, 0.0f, 1e-3f);
        const Vector2 centre = box.ToLogical(w.width * 0.5f, w.height * 0.5f);
        EXPECT_NEAR(centre.x, 540.0f, 1e-3f);
        EXPECT_NEAR(centre.y, 960.0f, 1e-3f);
        // A point a quarter down and a quarter across the game.
        const Vector2 quarter = box.ToLogical(box.offsetX + box.width * 0.25f, box.offsetY + box.height * 0.25f);
        EXPECT_NEAR(quarter.x, 270.0f, 1e-2f);
        EXPECT_NEAR(quarter.y, 1440.0f, 1e-2f);
        const Vector2 back = box.ToArea(quarter);
        EXPECT_NEAR(back.x, box.offsetX + box.width * 0.25f, 1e-3f);
        EXPECT_NEAR(back.y, box.offsetY + box.height * 0.25f, 1e-3f);
    }
}

TEST(LetterboxTest, BarsAreOutsideTheGame) {
    const Letterbox portrait = Letterbox::Fit(540.0f, 960.0f);
    EXPECT_EQ(portrait.offsetX, 0.0f);
    EXPECT_EQ(portrait.offsetY, 0.0f);
    EXPECT_EQ(portrait.scale, 0.5f);

    const Letterbox wide = Letterbox::Fit(1600.0f, 900.0f);
    EXPECT_NEAR(wide.width, 506.25f, 1e-3f);
    EXPECT_NEAR(wide.offsetX, (1600.0f - 506.25f) * 0.5f, 1e-3f);
    EXPECT_FALSE(wide.ToLogicalInside(10.0f, 450.0f).has_value());   // in the left bar
    EXPECT_FALSE(wide.ToLogicalInside(1590.0f, 450.0f).has_value());  // in the right bar
    ASSERT_TRUE(wide.ToLogicalInside(800.0f, 450.0f).has_value());
    // A drag into a bar stays on the game's edge.
    const Vector2 edge = wide.ToLogical(10.0f, 450.0f);
    EXPECT_EQ(edge.x, 0.0f);
    EXPECT_NEAR(edge.y, 960.0f, 1e-3f);

    const Letterbox tall = Letterbox::Fit(600.0f, 1400.0f);  // bars above and below
    EXPECT_EQ(tall.offsetX, 0.0f);
    EXPECT_NEAR(tall.offsetY, (1400.0f - 600.0f * 16.0f / 9.0f) * 0.5f, 1e-3f);
    const Letterbox::Viewport vp = tall.GlViewport();
    EXPECT_EQ(vp.x, 0);
    EXPECT_EQ(vp.width, 600);
    EXPECT_EQ(vp.height, 1066);  // 1066.67 rows from 166.67 down, in whole pixels
    EXPECT_EQ(vp.y, 167);        // GL counts rows from the bottom; the bars match
}

// What the player sees under the pointer is what the game's ray hits: project a world point with
// the matrices the window draws with, find its window pixel, map that back to the logical screen
// and cast the camera's ray; the ray must pass through the point.
TEST(LetterboxTest, PointerRayPassesThroughThePointDrawnUnderIt) {
    Engine engine;
    engine.AddScene("Rays", [](Scene& s) {
        GameObject& cam = s.CreateGameObject("Main Camera");
        cam.tag = "MainCamera";
        Camera& c = cam.AddComponent<Camera>();
        c.fieldOfView = 50.0f;
        cam.transform().SetLocalPosition({1.0f, 6.0f, -9.0f});
        cam.transform().SetLocalEulerAngles({30.0f, -12.0f, 3.0f});
    });
    ASSERT_TRUE(engine.LoadSceneNow("Rays"));
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const CameraView view = CameraView::FromCamera(*camera);

    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {-2.5f, 1.0f, 3.0f}, {1.5f, 0.5f, -1.0f}, {0.7f, 4.0f, 6.0f}};
    for (const WindowCase& w : Windows) {
        const Letterbox box = Letterbox::Fit(w.width, w.height);
        for (const Vector3& p : points) {
            const Vector3 logical = view.WorldToLogical(p);
            ASSERT_GT(logical.z, 0.0f);
            ASSERT_TRUE(logical.x > 0.0f && logical.x < 1080.0f && logical.y > 0.0f && logical.y < 1920.0f);
            const Vector2 pixel = box.ToArea({logical.x, logical.y});
            const Vector2 pointer = box.ToLogical(pixel.x, pixel.y);
            const Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f});
            const Vector3 toPoint = p - ray.origin;
            const Vector3 closest = ray.GetPoint(Vector3::Dot(toPoint, ray.direction));
            EXPECT_LT(Vector3::Distance(closest, p), 1e-3f) << "window " << w.width << " x " << w.height;
            // And the engine's own projection agrees with the window's.
            const Vector3 engineScreen = camera->WorldToScreenPoint(p);
            EXPECT_NEAR(engineScreen.x, logical.x, 0.05f);
            EXPECT_NEAR(engineScreen.y, logical.y, 0.05f);
        }
    }
}
}  // namespace

#endif
