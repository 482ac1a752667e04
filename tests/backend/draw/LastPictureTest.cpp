#ifdef HOMESTEAD_HAVE_WINDOW

#include "backend/draw/WindowDrawFixture.h"
#include "backend/draw/Renderer.h"
#include "backend/window/GameWindow.h"
#include "backend/window/LeakUncheckedChild.h"
#include "engine/camera/Camera.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
// Two scenes, a red and a blue ground under the same camera, drawn in a real window: at the
// change the red one's last picture lies over the blue one and fades out; then only the blue
// one comes up out of the dark.
class LastPictureTest : public WindowDrawFixture {
protected:
    void AddScenes() override {
        for (const auto& [name, colour] : {std::pair{"Red", Color{0.9f, 0.1f, 0.1f, 1.0f}},
                                           std::pair{"Blue", Color{0.1f, 0.1f, 0.9f, 1.0f}}}) {
            engine.AddScene(name, [colour](Scene& scene) {
                GameObject& camera = scene.CreateGameObject("Camera");
                camera.tag = "MainCamera";
                camera.transform().SetPosition({0.0f, 6.0f, -9.0f});
                camera.transform().SetEulerAngles({35.0f, 0.0f, 0.0f});
                camera.AddComponent<Camera>();
                GameObject& ground = scene.CreateGameObject("Ground");
                ground.transform().SetLocalScale({40.0f, 1.0f, 40.0f});
                ground.AddComponent<MeshShape>(MeshShape::Kind::Plane, colour);
            });
        }
    }

    // The red and blue of the screen's middle in a picture drawn at wall time `seconds`.
    std::pair<int, int> RedAndBlueAt(double seconds) {
        int width = 0;
        int height = 0;
        window->DrawableSize(width, height);
        renderer->Transitions().SetClock(seconds, engine.SceneLoadCount());
        renderer->DrawFrame(&engine.scene(), width, height);
        const PixelImage image = window->ReadBackBuffer();
        window->Swap();
        const std::uint8_t* p = image.PixelAt(width / 2, height / 2);
        return {p[0], p[2]};
    }

};

TEST_F(LastPictureTest, TheOldScenesLastPictureFadesOutOverTheNewOne) {
    if (ranInChild) {
        return;
    }
    engine.LoadSceneNow("Red");
    const auto [firstRed, firstBlue] = RedAndBlueAt(1.0);
    EXPECT_LT(firstRed, 40) << "the first scene of a run comes up out of the dark, with nothing before it";
    (void)firstBlue;
    const auto [red, blue] = RedAndBlueAt(2.0);
    ASSERT_GT(red, blue + 60) << "the red scene, faded in";

    engine.LoadSceneNow("Blue");
    const auto [atChangeRed, atChangeBlue] = RedAndBlueAt(10.0);
    EXPECT_NEAR(atChangeRed, red, 8) << "the change's first picture is still the old one";
    EXPECT_NEAR(atChangeBlue, blue, 8);
    const auto [halfRed, halfBlue] = RedAndBlueAt(10.075);
    EXPECT_LT(halfRed, red * 3 / 4) << "fading out";
    EXPECT_GT(halfRed, 8);
    const auto [laterRed, laterBlue] = RedAndBlueAt(10.2);
    EXPECT_LT(laterRed, 40) << "gone: only the new scene, coming up out of the dark";
    const auto [endRed, endBlue] = RedAndBlueAt(11.0);
    EXPECT_GT(endBlue, endRed + 60) << "the blue scene";
    (void)halfBlue;
    (void)laterBlue;
}
}  // namespace

#endif
