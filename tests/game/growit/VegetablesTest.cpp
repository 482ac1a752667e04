/*
 * Runs a small garden through real engine frames and checks what happens to vegetables that are
 * swallowed, thrown out, sent back, dragged or never grown. The template registry is filled before
 * a scene loads, because the ridges pick from it during loading. A test then moves a vegetable by
 * its transform or the pointer, steps the engine, and judges the outcome by positions, the
 * progress bar, events and log text. The log carries over from one load to the next within a test,
 * so a test that loads twice clears it in between.
 */
#include "GrowItTestScene.h"

#include "core/events/Events.h"

#include <cmath>

namespace {

using GrowBar = SceneLineProgressBar<GrowProgressBar>;

class VegetablesTest : public GrowItTestScene {
protected:
    void SetUp() override {
        Resources::ClearForTests();
        // With a single template in the folder the ridges' pick is certain: a garden grows
        // pumpkins, and a detector set to another kind is sure to mismatch.
        Resources::Register(RidgeController::VegetablesFolder, VegetableTemplate(VegetableType::Pumpkin, "Pumpkin"));
    }
    void TearDown() override { Resources::ClearForTests(); }

    std::vector<VegetableController*> Vegetables() { return scene().FindObjectsOfType<VegetableController>(); }

    // Puts the vegetable just above the pad and lets it land.
    void DropOnto(GameObject& vegetable, const VegetableDetector& detector) {
        // The pad's top is at 0.3 and the vegetable's radius is 0.3, so a centre at 0.8 leaves a
        // drop of 0.2. That takes about 0.2 s, well inside the half second run here.
        Vector3 at = detector.transform().position();
        at.y = 0.8f;
        vegetable.transform().SetPosition(at);
        engine.RunFor(0.5);
    }
};

TEST_F(VegetablesTest, ThreeRidgesFillTheBarAndTheThirdSwallowWinsOnceEveryPlay) {
    // The second play reloads the scene in the same run: the class-wide count starts again at 0.
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE("play " + std::to_string(play));
        log.Clear();
        // The ridges stand at z = -4 and the pad at z = 4, so vegetables falling from their ridges
        // do not reach the pad by themselves.
        Load([](Scene& s) {
            AddGarden(s, 3);
            AddDetector(s, VegetableType::Pumpkin, {0.0f, 0.0f, 4.0f});
        });
        Heard<OnFinish> finish;
        finish.Listen();
        const GrowProgressBar* bar = scene().FindObjectOfType<GrowProgressBar>();
        const VegetableDetector* detector = scene().FindObjectOfType<VegetableDetector>();
        EXPECT_TRUE(log.Contains("Initialized GrowProgressBar with Values (click for full details)"
                                 "\n MinValue = 0, MaxValue = 3, CurrentValue = 0."
                                 "\n Is this progress decreasing?=False."
                                 "\n Is this progress visual reverted?= False"));
        engine.RunFor(1.0);
        // Collected once, before the first swallow, so the indices hold while the objects go
        // inactive one by one.
        const auto vegetables = Vegetables();
        ASSERT_EQ(vegetables.size(), 3u) << "one vegetable per ridge";
        for (size_t i = 0; i < vegetables.size(); ++i) {
            EXPECT_NEAR(vegetables[i]->transform().position().y, 0.3f, 0.05f) << "fell from its ridge onto the ground";
            // Checked before each drop: after two swallows the count must still be 0, and the
            // third brings it to 1.
            EXPECT_EQ(finish.count, 0);
            DropOnto(vegetables[i]->gameObject(), *detector);
            EXPECT_FALSE(vegetables[i]->gameObject().activeInHierarchy()) << "swallowed";
            EXPECT_FLOAT_EQ(bar->CurrentValue(), static_cast<float>(i + 1));
        }
        EXPECT_EQ(finish.count, 1);
        EXPECT_EQ(log.Count("<color=red>Absorb!</color>"), 3);
        EXPECT_EQ(AllVegetables::growedVegetables, 3);
        // Every swallow pulses the basket, which comes to rest at half scale.
        engine.RunFor(0.6);
        // The pulses follow about half a second apart. One that took a mid-pulse scale as its
        // resting scale would leave the basket off 0.5.
        EXPECT_FLOAT_EQ(detector->parent->transform().localScale().x, 0.5f);
    }
}

TEST_F(VegetablesTest, TheBasketPulsesToSixTenthsAndBackToHalf) {
    Load([](Scene& s) {
        AddGarden(s, 1);
        AddDetector(s, VegetableType::Pumpkin, {0.0f, 0.0f, 4.0f});
    });
    const VegetableDetector* detector = scene().FindObjectOfType<VegetableDetector>();
    Transform& basket = detector->parent->transform();
    GameObject& veg = Vegetables().front()->gameObject();
    veg.transform().SetPosition({0.0f, 0.8f, 4.0f});
    // Waiting for the swallow itself makes the sampling below begin with the pulse.
    ASSERT_TRUE(RunUntil([&] { return !veg.activeInHierarchy(); }, 1.0));
    float peak = 0.0f;
    // A condition that stays false turns RunUntil into a per-frame sampler for the whole 0.6 s.
    RunUntil([&] {
        peak = std::max(peak, basket.localScale().x);
        return false;
    }, 0.6);
    EXPECT_NEAR(peak, 0.6f, 0.01f);
    EXPECT_FLOAT_EQ(basket.localScale().x, 0.5f);
}

TEST_F(VegetablesTest, AnotherKindIsKickedBackOutAndCanBeTriedAgain) {
    Load([](Scene& s) {
        AddGarden(s, 1);
        // The garden grows pumpkins, so a carrot basket has to refuse them.
        AddDetector(s, VegetableType::Carrot, {0.0f, 0.0f, 4.0f});
    });
    const GrowProgressBar* bar = scene().FindObjectOfType<GrowProgressBar>();
    const VegetableDetector* detector = scene().FindObjectOfType<VegetableDetector>();
    GameObject& pumpkin = Vegetables().front()->gameObject();
    Rigidbody& body = *pumpkin.GetComponent<Rigidbody>();

    // The kick lands at the contact: read the body in the frame that logs it.
    pumpkin.transform().SetPosition({0.0f, 0.61f, 4.0f});
    // A sphere of radius 0.3 touches the pad's top at a centre height of 0.6. Starting at 0.61
    // gives it next to no fall speed to mix with the kick.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("<color=red>ThrowOut</color>"); }, 1.0));
    const Vector3 kicked = body.velocity();
    EXPECT_NEAR(kicked.x, 0.0f, 0.05f);
    EXPECT_NEAR(kicked.y, 6.0f, 0.5f);
    EXPECT_NEAR(kicked.z, -2.8f, 0.05f);
    engine.RunFor(2.0);
    EXPECT_TRUE(pumpkin.activeInHierarchy());
    // Half the pad's width is 0.9 and the radius 0.3, so beyond 1.2 the sphere is clear of the
    // pad.
    EXPECT_LT(pumpkin.transform().position().z, 4.0f - 1.2f) << "off the basket, toward the front";
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 0.0f);

    DropOnto(pumpkin, *detector);
    // The log was not cleared, so 2 means one kick for each try.
    EXPECT_EQ(log.Count("<color=red>ThrowOut</color>"), 2) << "tried again, kicked again";
}

TEST_F(VegetablesTest, TheKickIsAnImpulseOfFortyTimesItsDirection) {
    Load([](Scene& s) { AddDetector(s, VegetableType::Pumpkin, {0.0f, 0.0f, 4.0f}); });
    // High above the ground and far from the pad, so no contact disturbs the velocity.
    GameObject& veg = AddVegetable(scene(), VegetableType::Broccoli, {0.0f, 5.0f, -4.0f});
    Rigidbody& body = *veg.GetComponent<Rigidbody>();
    // A mass of 2 tells an impulse from a plain velocity change: 40 times (0, 0.15, -0.07) is (0,
    // 6, -2.8), which an impulse halves to (0, 3, -1.4).
    body.SetMass(2.0f);
    // With gravity on, one step would take about 0.2 off the upward speed.
    body.SetUseGravity(false);
    scene().FindObjectOfType<VegetableDetector>()->ThrowOut(veg);
    engine.Step();
    const Vector3 v = body.velocity();
    EXPECT_NEAR(v.x, 0.0f, 1e-5f);
    EXPECT_NEAR(v.y, 3.0f, 1e-4f) << "(0, 6, -2.8) over a mass of 2";
    EXPECT_NEAR(v.z, -1.4f, 1e-4f);
}

TEST_F(VegetablesTest, AWallSendsTheVegetableToTheReturnPointAlsoWhenItRestsAgainstIt) {
    const auto teleported = [this] { return log.Contains("<color=red>Teleport object</color>"); };
    // Must be read in the frame that logs the teleport. The ground ends at z = -5, so at z = -14
    // the vegetable falls on, and two steps of falling already use up the tolerance of 0.01.
    const auto expectAtReturnPoint = [](const GameObject& veg) {
        const Vector3 at = veg.transform().position();
        EXPECT_NEAR(at.x, 0.0f, 0.01f);
        EXPECT_NEAR(at.y, 1.0f, 0.01f);
        EXPECT_NEAR(at.z, -14.0f, 0.01f);
    };
    {
        SCOPED_TRACE("running into it");
        Load([](Scene& s) {
            GameObject& wall = s.CreateGameObject(VegetableController::WallName);
            wall.transform().SetPosition({3.0f, 0.75f, 0.0f});
            wall.AddComponent<BoxCollider>().size = {0.4f, 1.5f, 6.0f};
        });
        GameObject& veg = AddVegetable(scene(), VegetableType::Pepper, {0.0f, 0.3f, 0.0f});
        // The wall's near face is at x = 2.8, so the sphere touches it at x = 2.5, after roughly
        // 0.4 s at this speed.
        veg.GetComponent<Rigidbody>()->SetVelocity({6.0f, 0.0f, 0.0f});
        ASSERT_TRUE(RunUntil(teleported, 1.0));
        expectAtReturnPoint(veg);
    }
    {
        SCOPED_TRACE("resting on it");
        // The first teleport is still in the log and would satisfy the wait below at once.
        log.Clear();
        // A contact that has begun before the object became a wall only ever stays.
        Load([](Scene& s) {
            GameObject& block = s.CreateGameObject("Block");
            block.transform().SetPosition({0.0f, 0.25f, 0.0f});
            block.AddComponent<BoxCollider>().size = {2.0f, 0.5f, 2.0f};
        });
        GameObject& veg = AddVegetable(scene(), VegetableType::Pepper, {0.0f, 0.85f, 0.0f});
        engine.RunFor(1.0);
        ASSERT_NEAR(veg.transform().position().y, 0.8f, 0.02f) << "resting on the block";
        scene().Find("Block")->name = VegetableController::WallName;
        // The time is short because the contact already exists: the next physics steps have to
        // report it as staying.
        ASSERT_TRUE(RunUntil(teleported, 0.1));
        expectAtReturnPoint(veg);
    }
}

TEST_F(VegetablesTest, ADragHoldsHalfAUnitUpAndALetGoFallsFromRest) {
    Load([](Scene& s) {
        // A pillar two units high: the drag takes the vegetable off it and holds it at 0.5.
        GameObject& pillar = s.CreateGameObject("Pillar");
        pillar.transform().SetPosition({0.0f, 1.0f, 0.0f});
        pillar.AddComponent<BoxCollider>().size = {0.4f, 2.0f, 0.4f};
    });
    GameObject& veg = AddVegetable(scene(), VegetableType::Pumpkin, {0.0f, 2.3f, 0.0f});
    engine.RunFor(0.3);
    // Taken after the vegetable has settled on the pillar, so the press hits it where it rests.
    const Vector3 start = ScreenOf(veg.transform().position());
    engine.input().PointerDown(start.x, start.y);
    engine.Step();
    EXPECT_EQ(log.Count("<color=red>MouseDown</color>"), 1);

    // Well clear of the pillar at once, then across the ground a few pixels a frame.
    Rigidbody& body = *veg.GetComponent<Rigidbody>();
    for (int i = 1; i <= 60; ++i) {
        // The first move jumps 304 pixels to clear the pillar. Only the screen x changes, which is
        // why z must stay at 0.
        engine.input().PointerMove(start.x + 300.0f + 4.0f * static_cast<float>(i), start.y);
        engine.Step();
        EXPECT_NEAR(veg.transform().position().y, 0.5f, 0.01f) << "frame " << i;
        // One step of gravity adds about 0.2. A drag that set the height but let the speed build
        // up would pass 0.25 by the second step.
        EXPECT_LT(std::fabs(body.velocity().y), 0.25f) << "no speed gathered, frame " << i;
    }
    const Vector3 held = veg.transform().position();
    EXPECT_GT(held.x, 2.0f) << "followed the pointer";
    EXPECT_NEAR(held.z, 0.0f, 0.01f);

    engine.input().PointerUp();
    engine.Step();
    // At most the one step of free fall since the release, from rest.
    EXPECT_LE(body.velocity().y, 0.0f);
    EXPECT_GE(body.velocity().y, -9.81f * 0.02f - 0.01f);
    engine.RunFor(1.0);
    EXPECT_NEAR(veg.transform().position().y, 0.3f, 0.02f) << "landed on the ground";
    EXPECT_NEAR(veg.transform().position().x, held.x, 0.05f) << "straight down";
}

TEST_F(VegetablesTest, AGardenWithoutTemplatesSaysSoInsteadOfPickingFromNothing) {
    // Undoes the registration from SetUp, and has to come before Load, where the ridges look for
    // templates.
    Resources::ClearForTests();
    Load([](Scene& s) { AddGarden(s, 2); });
    EXPECT_TRUE(Vegetables().empty());
    // One message per ridge.
    EXPECT_EQ(log.Count("No vegetable templates in the resource folder \"GrowIt\""), 2);
}

TEST_F(VegetablesTest, FolderNamesThatLookLikePathsAreRefused) {
    for (const std::string name : {"../GrowIt", "GrowIt/../WoodCut", "/GrowIt", "Grow It"}) {
        SCOPED_TRACE(name);
        log.Clear();
        Resources::Register(name, VegetableTemplate(VegetableType::Carrot, "Intruder"));
        EXPECT_TRUE(log.Contains("Refused resource folder name \"" + name + "\""));
        EXPECT_TRUE(Resources::LoadAll(name).empty());
    }
    // Two of the refused names contain the real folder's name after a path step or a slash, so the
    // folder must still hold just the pumpkin from SetUp.
    const auto templates = Resources::LoadAll(RidgeController::VegetablesFolder);
    ASSERT_EQ(templates.size(), 1u) << "nothing slipped into the game's own folder";
    EXPECT_EQ(templates.front()->name, "Pumpkin");
}

}  // namespace
