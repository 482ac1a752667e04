/*
 * Holds or moves the pointer over a box model and a tuft and counts the pieces that WoolMaker adds
 * as children of the model. SetUp builds and loads the scene, PointerAt turns a world point into
 * pointer input, and the test runs half a second for each case. Where wool is expected, the new
 * pieces are also checked for number, height above the face and scale.
 */
#include "engine/camera/Camera.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "game/sheepshave/WoolMaker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A camera looking along +z at a bare box model, and beside it a tuft tagged "Wool".
class WoolMakerTest : public ::testing::Test {
protected:
    static constexpr float Height = 0.2f;
    // The box is 2 deep and centred on the origin, so its near face lies at z = -1.
    static constexpr float ModelFront = -1.0f;  // z of the face the camera sees
    inline static const Vector3 TuftPlace{3.0f, 0.0f, 0.0f};

    void SetUp() override {
        LogSinks::SetStderr(false);
        engine.AddScene("WoolMakerTest", [](Scene& s) {
            GameObject& camera = s.CreateGameObject("Main Camera");
            camera.tag = "MainCamera";
            camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
            Camera& cam = camera.AddComponent<Camera>();
            GameObject& model = s.CreateGameObject("Model");
            model.AddComponent<BoxCollider>().size = {2.0f, 2.0f, 2.0f};
            GameObject& tuft = s.CreateGameObject("Tuft");
            tuft.tag = "Wool";
            tuft.transform().SetPosition(TuftPlace);
            tuft.AddComponent<SphereCollider>();

            WoolMaker& maker = s.CreateGameObject("WoolMaker").AddComponent<WoolMaker>();
            maker.shave = model;
            // The pieces are empty objects without a collider, so those already laid do not get in
            // the way of later rays.
            maker.wools = {MakePrefab("Piece", [](GameObject&) {})};
            maker.cam = cam;
            // The smallest and the largest scale a piece may get, checked again at the end of the
            // test.
            maker.scale = {0.5f, 1.0f};
            maker.height = Height;
            maker.instStep = 0.1f;
        });
        engine.LoadSceneNow("WoolMakerTest");
        engine.Step();
        model = engine.scene().Find("Model");
    }

    void PointerAt(const Vector3& world, bool held) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        if (held) {
            // Pressing also sets the position, so no separate move is needed.
            engine.input().PointerDown(screen.x, screen.y);
        } else {
            engine.input().PointerMove(screen.x, screen.y);
        }
    }

    LogCapture log;
    Engine engine;
    Ref<GameObject> model;
};

TEST_F(WoolMakerTest, LaysWoolOnlyWhileHeldAndNeverOnWool) {
    struct Case {
        std::string name;
        bool held;
        Vector3 over;
        bool lays;
    };
    // The point over the model lies inside the box. The ray from the camera at z = -10 towards
    // (0.3, 0.2, 0) meets the front face at about (0.27, 0.18, -1).
    const Case cases[] = {
        {"pointer up over the model", false, {0.3f, 0.2f, 0.0f}, false},
        {"held over wool", true, TuftPlace, false},
        {"held over the model", true, {0.3f, 0.2f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the press of the case before and lets a frame see it, so that a held pointer does
        // not carry over into this case.
        engine.input().PointerUp();
        engine.Step();
        // Pieces stay on the model from case to case, so what counts is the growth from here, and
        // the loop below starts at this index.
        const int before = model->transform().childCount();
        PointerAt(c.over, c.held);
        // Physics steps and frames need not match in number, so the limit on pieces uses the steps
        // really taken.
        const long long stepsBefore = engine.time().fixedSteps;
        engine.RunFor(0.5);
        const int laid = model->transform().childCount() - before;
        const long long steps = engine.time().fixedSteps - stepsBefore;
        if (!c.lays) {
            EXPECT_EQ(laid, 0);
            continue;
        }
        EXPECT_GT(laid, 0);
        EXPECT_LE(laid, steps) << "at most one piece per physics step";
        for (int i = before; i < model->transform().childCount(); ++i) {
            const Transform& piece = model->transform().GetChild(i);
            const Vector3 at = piece.position();
            // With a height of 0.2, z has to lie between -1.2 and -1; 1e-4 allows for rounding.
            EXPECT_GE(at.z, ModelFront - Height - 1e-4f) << "lifted off the face by at most the height";
            EXPECT_LE(at.z, ModelFront + 1e-4f);
            const float s = piece.localScale().x;
            EXPECT_GE(s, 0.5f);
            EXPECT_LE(s, 1.0f);
            // All three axes share one value, so a piece is scaled without being stretched.
            EXPECT_EQ(piece.localScale(), (Vector3{s, s, s}));
        }
    }
}

}  // namespace
