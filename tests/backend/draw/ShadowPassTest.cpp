#ifdef HOMESTEAD_HAVE_WINDOW

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "backend/draw/CameraView.h"
#include "backend/window/GameWindow.h"
#include "backend/draw/Renderer.h"
#include "backend/draw/SunLight.h"
#include "backend/draw/WindowDrawFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {
// A box hanging over a plane, drawn in a real window (on an Xvfb of the test's own): the sun's
// shadow map must darken the ground where the box hides the sun, and only there.
class ShadowPassTest : public WindowDrawFixture {
protected:
    void AddScenes() override {
        engine.AddScene("Shadow", [](Scene& scene) {
            GameObject& camera = scene.CreateGameObject("Camera");
            camera.tag = "MainCamera";
            camera.transform().SetPosition(CameraAt);
            camera.transform().SetEulerAngles({35.0f, 0.0f, 0.0f});
            camera.AddComponent<Camera>();
            GameObject& ground = scene.CreateGameObject("Ground");
            ground.transform().SetLocalScale({30.0f, 1.0f, 30.0f});
            ground.AddComponent<MeshShape>(MeshShape::Kind::Plane, Color{0.6f, 0.6f, 0.6f, 1.0f});
            GameObject& box = scene.CreateGameObject("Box");
            box.transform().SetPosition(BoxAt);
            box.AddComponent<MeshShape>(MeshShape::Kind::Box, Color{0.8f, 0.3f, 0.3f, 1.0f});
        });
        engine.LoadSceneNow("Shadow");
    }

    // The ground's brightness at a world point on it, in a frame drawn with shadows on or off.
    float BrightnessAt(const Vector3& ground, bool shadows) {
        int width = 0;
        int height = 0;
        window->DrawableSize(width, height);
        renderer->SetShadows(shadows);
        renderer->DrawFrame(&engine.scene(), width, height);
        const PixelImage image = window->ReadBackBuffer();
        window->Swap();
        const Camera* camera = engine.scene().Find("Camera")->GetComponent<Camera>();
        const Vector3 logical = CameraView::FromCamera(*camera).WorldToLogical(ground);
        const int x = static_cast<int>(logical.x / static_cast<float>(Screen::width()) * static_cast<float>(width));
        const int y = height - 1 -
                      static_cast<int>(logical.y / static_cast<float>(Screen::height()) * static_cast<float>(height));
        float sum = 0.0f;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const std::uint8_t* p = image.PixelAt(x + dx, y + dy);
                sum += (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
            }
        }
        return sum / 25.0f;
    }

    // Where the sun's ray through the box's centre meets the ground.
    static Vector3 UnderTheBox() {
        const Vector3 down = SunLight::ToLight() * -1.0f;
        return BoxAt + down * (BoxAt.y / -down.y);
    }

    static inline const Vector3 CameraAt{0.0f, 6.0f, -9.0f};
    static inline const Vector3 BoxAt{0.0f, 1.5f, 0.0f};
};

TEST_F(ShadowPassTest, ABoxOverAPlaneDarkensTheGroundWhereItHidesTheSun) {
    if (ranInChild) {
        return;
    }
    const Vector3 shaded = UnderTheBox();
    const Vector3 open = shaded + Vector3{-3.0f, 0.0f, 0.0f};
    const float shadedLit = BrightnessAt(shaded, false);
    const float shadedDark = BrightnessAt(shaded, true);
    const float openOn = BrightnessAt(open, true);
    const float openOff = BrightnessAt(open, false);
    // Under the box the sun's share of the light is gone: clearly darker than without shadows,
    // and darker than open ground next to it; the open ground is the same either way.
    EXPECT_LT(shadedDark, shadedLit * 0.8f) << "lit " << shadedLit << ", shaded " << shadedDark;
    EXPECT_LT(shadedDark, openOn * 0.8f) << "open " << openOn << ", shaded " << shadedDark;
    EXPECT_NEAR(openOn, openOff, 0.03f);
}

TEST_F(ShadowPassTest, TheShadowMovesWithItsCaster) {
    if (ranInChild) {
        return;
    }
    const Vector3 before = UnderTheBox();
    engine.scene().Find("Box")->transform().SetPosition(BoxAt + Vector3{2.5f, 0.0f, 0.0f});
    // The old spot is lit again, the new one is dark.
    EXPECT_NEAR(BrightnessAt(before, true), BrightnessAt(before, false), 0.03f);
    const Vector3 after = before + Vector3{2.5f, 0.0f, 0.0f};
    EXPECT_LT(BrightnessAt(after, true), BrightnessAt(after, false) * 0.8f);
}
}  // namespace

#endif
