/*
 * Checks that PoseInterpolation draws objects at a moment slightly in the past, between captured
 * poses, without changing the game. The scene holds a slider that moves every frame and a ball
 * that moves on physics steps. Tests first step and capture, then set a draw time, and only then
 * read a blended pose through Drawn or a gathered draw list.
 */
#ifdef HOMESTEAD_HAVE_WINDOW

#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "backend/draw/CameraView.h"
#include "backend/draw/PoseInterpolation.h"
#include "backend/draw/WorldDrawList.h"

#include <gtest/gtest.h>

namespace {
// Slides one unit along x every game frame.
class Slider : public Component {
public:
    void Update() override { transform().Translate({1.0f, 0.0f, 0.0f}); }
};

class PoseInterpolationTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        engine.AddScene("T", [](Scene& s) {
            GameObject& ball = s.CreateGameObject("Ball");
            // There is no ground in the scene, so the ball keeps falling and its height never
            // settles during a test.
            ball.transform().SetPosition({0.0f, 10.0f, 0.0f});
            ball.AddComponent<SphereCollider>().radius = 0.5f;
            ball.AddComponent<Rigidbody>();
            ball.AddComponent<MeshShape>();
            GameObject& slider = s.CreateGameObject("Slider");
            slider.AddComponent<Slider>();
            slider.AddComponent<MeshShape>();
        });
        engine.LoadSceneNow("T");
    }
    // One capture follows each step; skipping frames would leave gaps in the history that Blend
    // reads.
    void StepAndCapture(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            poses.Capture(engine.scene(), engine.time().time, engine.time().fixedTime);
        }
    }
    // Blend works on the pose passed in, so it starts from the current one. The objects have no
    // parent, which is why this local position can be compared with a world position.
    Vector3 Drawn(const std::string& name) {
        const Transform& t = engine.scene().Find(name)->transform();
        Vector3 p = t.localPosition();
        Quaternion q = t.localRotation();
        poses.Blend(t, p, q);
        return p;
    }

    Engine engine;
    PoseInterpolation poses;
};

TEST_F(PoseInterpolationTest, AnObjectMovedEachFrameIsDrawnBetweenItsTwoFrames) {
    StepAndCapture(10);
    const double now = engine.time().time;
    const float x = engine.scene().Find("Slider")->transform().position().x;  // 10 after ten frames
    poses.SetDrawTime(now - 0.5 / 60.0);
    EXPECT_NEAR(Drawn("Slider").x, x - 0.5f, 1e-3f);
    // The history has to reach back more than one frame: 2.25 frames before x = 10 is 7.75, a
    // quarter of the way back from frame 8 to frame 7.
    poses.SetDrawTime(now - 2.25 / 60.0);
    EXPECT_NEAR(Drawn("Slider").x, x - 2.25f, 1e-3f);
    poses.SetDrawTime(now + 1.0);
    EXPECT_EQ(Drawn("Slider").x, x) << "never drawn ahead of the game";
    EXPECT_EQ(engine.scene().Find("Slider")->transform().position().x, x) << "game state is untouched";
}

// A falling body changes only at physics steps (50 a second); drawn between its two last steps,
// it moves on in every picture instead of standing still one frame in six.
TEST_F(PoseInterpolationTest, ABodyIsDrawnBetweenItsTwoLastPhysicsSteps) {
    StepAndCapture(30);
    // The ball's poses are timed by the physics clock, which can lag behind the frame's time, so
    // the draw times below count back from the last step.
    const double step = engine.time().fixedTime;
    const float y = engine.scene().Find("Ball")->transform().position().y;
    poses.SetDrawTime(step - 0.01);  // half a physics step earlier
    const float drawn = Drawn("Ball").y;
    EXPECT_GT(drawn, y) << "the ball falls: half a step earlier it was higher";
    poses.SetDrawTime(step - 0.02);
    const float earlier = Drawn("Ball").y;
    EXPECT_GT(earlier, drawn);
    // The blend is linear, so half a step back lies midway between the two step positions.
    EXPECT_NEAR(drawn, (earlier + y) / 2.0f, 1e-4f);

    std::vector<float> pictures;
    for (int i = 0; i < 12; ++i) {
        StepAndCapture(1);
        poses.SetDrawTime(PoseInterpolation::DrawTimeFor(engine.time().time, 1 / 60.0, 0.0, 0.02));
        pictures.push_back(Drawn("Ball").y);
    }
    for (size_t i = 1; i < pictures.size(); ++i) {
        // Strictly lower each time: a draw time past the last physics step would repeat that
        // step's height and fail here.
        EXPECT_LT(pictures[i], pictures[i - 1]) << "picture " << i << " stood still";
    }
}

TEST_F(PoseInterpolationTest, WithoutPosesTheDrawListShowsTheStateAsItIs) {
    StepAndCapture(5);
    // 0.03 s is 1.8 frames, so the smoothed slider belongs near x = 3.2 while its state is at 5.
    poses.SetDrawTime(engine.time().time - 0.03);
    const CameraView view = CameraView::Make({0.0f, 0.0f, -10.0f}, Quaternion::identity(), 60.0f, 0.1f, 100.0f, 0.5625f);
    WorldDrawList plain;
    plain.Gather(engine.scene(), view);
    WorldDrawList smooth;
    smooth.Gather(engine.scene(), view, &poses);
    ASSERT_EQ(plain.InstanceCount(), 2);
    ASSERT_EQ(smooth.InstanceCount(), 2);
    float plainX = 0.0f;
    float smoothX = 0.0f;
    for (const MeshBatch& b : plain.batches) {
        for (const MeshInstance& m : b.instances) {
            // The ball stays at x = 0, so the largest x in the list is the slider's.
            plainX = std::max(plainX, m.model[3]);
        }
    }
    for (const MeshBatch& b : smooth.batches) {
        for (const MeshInstance& m : b.instances) {
            smoothX = std::max(smoothX, m.model[3]);
        }
    }
    EXPECT_EQ(plainX, 5.0f);
    EXPECT_LT(smoothX, plainX);
}

TEST_F(PoseInterpolationTest, ADestroyedObjectIsForgotten) {
    StepAndCapture(3);
    const size_t before = poses.TrackedCount();
    engine.scene().Destroy(*engine.scene().Find("Slider"));
    // The count is read only after another step and capture, because the history is brought up to
    // date from the scene by capturing.
    StepAndCapture(1);
    EXPECT_EQ(poses.TrackedCount(), before - 1);
}
}  // namespace

#endif
