// Bodies at rest fall asleep quickly and cost nothing while they sleep, yet wake for anything that
// would move them: a body falling on them, a push, a teleport, the ground taken away.

#include "PhysicsScene.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/physics/Physics.h"

namespace {
constexpr double Settle = 1.5;  // long enough to land from a metre and fall asleep
}  // namespace

// A ball of 1 m resting on the ground at the origin, given the time to fall asleep; `more` adds
// to the scene.
class SleeperTest : public PhysicsTest {
protected:
    Rigidbody& SettledBall(const std::string& name = "ball", const std::function<void(Scene&)>& more = {}) {
        Load([&](Scene& s) {
            AddGround(s);
            AddBall(s, name, {0.0f, 0.5f, 0.0f});
            if (more) {
                more(s);
            }
        });
        engine.RunFor(Settle);
        return *Find(name).GetComponent<Rigidbody>();
    }
};

TEST_F(PhysicsTest, ABodyAtRestSleepsWithinHalfASecondOfStopping) {
    Load([&](Scene& s) {
        AddGround(s);
        AddBall(s, "ball", {0.0f, 0.5f, 0.0f});  // resting from the start
    });
    engine.RunFor(0.3);
    EXPECT_FALSE(Find("ball").GetComponent<Rigidbody>()->IsSleeping());
    engine.RunFor(0.3);
    EXPECT_TRUE(Find("ball").GetComponent<Rigidbody>()->IsSleeping());
}

TEST_F(SleeperTest, ASleepingBodyHitByAFallingOneIsKnockedAway) {
    Rigidbody& sleeper = SettledBall("sleeper");
    ASSERT_TRUE(sleeper.IsSleeping());
    // Dropped a little off centre, so it glances off and pushes the sleeper sideways.
    AddBall(engine.scene(), "stone", {0.3f, 3.0f, 0.0f}).GetComponent<Rigidbody>()->SetMass(4.0f);
    engine.RunFor(1.0);
    EXPECT_LT(Find("sleeper").transform().position().x, -0.05f);
    EXPECT_GT(Find("stone").transform().position().x, 0.35f);
    // And it still lies on the ground, not in it.
    EXPECT_NEAR(Find("sleeper").transform().position().y, 0.5f, 0.05f);
}

// Every way of moving a sleeping body moves it with its own mass.
struct WakeCase : TableCase {
    void (*wake)(Rigidbody&, Transform&);
    Vector3 expectedVelocity;  // right after the call, before any step
};

class WakeTest : public SleeperTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(WakeTest, MovesASleepingBodyWithItsOwnMass) {
    const WakeCase c = GetParam();
    Rigidbody& body = SettledBall("ball", [](Scene& s) { s.Find("ball")->GetComponent<Rigidbody>()->SetMass(2.0f); });
    ASSERT_TRUE(body.IsSleeping());
    c.wake(body, Find("ball").transform());
    EXPECT_FALSE(body.IsSleeping()) << c.what;
    EXPECT_NEAR(body.velocity().x, c.expectedVelocity.x, 1e-4f) << c.what;
    EXPECT_NEAR(body.velocity().y, c.expectedVelocity.y, 1e-4f) << c.what;
    engine.RunFor(0.1);
    EXPECT_FALSE(body.IsSleeping()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WakeTest,
    ::testing::Values(
        WakeCase{"impulse", [](Rigidbody& b, Transform&) { b.AddForce({4.0f, 0.0f, 0.0f}, ForceMode::Impulse); },
                 {2.0f, 0.0f, 0.0f}},
        WakeCase{"velocity change",
                 [](Rigidbody& b, Transform&) { b.AddForce({3.0f, 0.0f, 0.0f}, ForceMode::VelocityChange); },
                 {3.0f, 0.0f, 0.0f}},
        WakeCase{"velocity", [](Rigidbody& b, Transform&) { b.SetVelocity({0.0f, 5.0f, 0.0f}); }, {0.0f, 5.0f, 0.0f}},
        WakeCase{"wake up", [](Rigidbody& b, Transform&) { b.WakeUp(); }, {0.0f, 0.0f, 0.0f}},
        WakeCase{"teleport",
                 [](Rigidbody& b, Transform& t) {
                     t.SetPosition({0.0f, 3.0f, 0.0f});
                     b.SetPosition({0.0f, 3.0f, 0.0f});
                 },
                 {0.0f, 0.0f, 0.0f}}),
    CaseNames());

TEST_F(SleeperTest, ASleepingBodyReadsAsAsleepWithoutWaking) {
    Rigidbody& body = SettledBall();
    ASSERT_TRUE(body.IsSleeping());
    EXPECT_EQ(body.velocity(), Vector3::zero());
    EXPECT_NEAR(body.position().y, 0.5f, 0.02f);
    body.SetVelocity(Vector3::zero());  // no motion asked for
    EXPECT_TRUE(body.IsSleeping());
}

// The body keeps falling after waking: the teleport up leaves it in the air.
TEST_F(SleeperTest, ASleepingBodyTeleportedUpFallsBackWithGravity) {
    SettledBall();
    Find("ball").transform().SetPosition({0.0f, 5.0f, 0.0f});
    engine.RunFor(0.5);
    // 4.5 m of fall takes about 0.96 s; after 0.5 s it has dropped about 1.2 m.
    EXPECT_NEAR(Find("ball").transform().position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.15f);
}

// Continuous collision keeps a fast small body from passing a thin plate; a discrete body may.
TEST_F(PhysicsTest, OnlyAContinuousBodyIsStoppedByAThinPlateAtSpeed) {
    Load([&](Scene& s) {
        AddGround(s, 0.0f, 0.02f);
        GameObject& fast = AddBall(s, "continuous", {-1.0f, 3.0f, 0.0f}, 0.05f);
        fast.GetComponent<Rigidbody>()->SetVelocity({0.0f, -60.0f, 0.0f});
        GameObject& plain = AddBall(s, "discrete", {1.0f, 3.0f, 0.0f}, 0.05f);
        plain.GetComponent<Rigidbody>()->SetCollisionDetectionMode(CollisionDetectionMode::Discrete);
        plain.GetComponent<Rigidbody>()->SetVelocity({0.0f, -60.0f, 0.0f});
    });
    engine.RunFor(0.3);
    EXPECT_NEAR(Find("continuous").transform().position().y, 0.05f, 0.05f);
    EXPECT_LT(Find("discrete").transform().position().y, -1.0f);
}

// Nobody listens to these balls, so asleep they give up their pairs with the ground altogether;
// they must find the ground again when woken, and wake when it goes.
TEST_F(SleeperTest, AWokenSleeperStillStandsOnTheGround) {
    Rigidbody& body = SettledBall();
    ASSERT_TRUE(body.IsSleeping());
    // Woken where it lies, it must not sink into the ground while finding it again.
    body.WakeUp();
    for (int i = 0; i < 10; ++i) {
        PhysicsStep();
        ASSERT_GT(Find("ball").transform().position().y, 0.49f) << "step " << i;
    }
    body.AddForce({1.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    engine.RunFor(1.0);
    EXPECT_NEAR(Find("ball").transform().position().y, 0.5f, 0.02f);
    EXPECT_GT(Find("ball").transform().position().x, 0.3f);
    // Put to sleep again (a rolling ball would roll on), and lifted: it falls and lands on the
    // same ground.
    body.Sleep();
    engine.RunFor(0.1);
    ASSERT_TRUE(body.IsSleeping());
    Find("ball").transform().SetPosition({0.0f, 2.0f, 0.0f});
    engine.RunFor(1.5);
    EXPECT_NEAR(Find("ball").transform().position().y, 0.5f, 0.02f);
}

// Out of the simulation while asleep, a deep sleeper is still where queries look, also when moved
// by hand and asked about before the next step.
TEST_F(SleeperTest, QueriesFindAQuietSleeperWhereItLies) {
    ASSERT_TRUE(SettledBall().IsSleeping());
    const Collider* ball = Find("ball").GetComponent<SphereCollider>();
    const Vector3 down{0.0f, -1.0f, 0.0f};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{0.0f, 5.0f, 0.0f}, down, hit, 10.0f));
    EXPECT_EQ(hit.collider, ball);
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    const std::vector<Collider*> near = Physics::OverlapSphere({0.9f, 0.5f, 0.0f}, 0.5f);
    EXPECT_NE(std::find(near.begin(), near.end(), ball), near.end());

    Find("ball").transform().SetPosition({3.0f, 0.5f, 0.0f});
    engine.scene().physics().SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Vector3{3.0f, 5.0f, 0.0f}, down, hit, 10.0f));
    EXPECT_EQ(hit.collider, ball);
    ASSERT_TRUE(Physics::Raycast(Vector3{0.0f, 5.0f, 0.0f}, down, hit, 10.0f));
    EXPECT_NE(hit.collider, ball);
}

// A sleeper that nobody listens to is out of the simulation: whatever moves towards it must
// still wake it in time, a kinematic body as well as a falling one, and a slow one too.
struct PushCase : TableCase {
    float startX;    // of the pusher, a box of 1 m; the sleeper is a ball of 1 m at x = 0
    float stepMove;  // per 0.02 s step
    int steps;
    float pushedPast;  // the sleeper's x afterwards
};

class PushTest : public SleeperTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, AKinematicBodySweptIntoASleeperPushesItAway) {
    const PushCase c = GetParam();
    Rigidbody& sleeper = SettledBall("sleeper", [&](Scene& s) {
        GameObject& pusher = s.CreateGameObject("pusher");
        pusher.transform().SetPosition({c.startX, 0.5f, 0.0f});
        pusher.AddComponent<BoxCollider>();
        pusher.AddComponent<Rigidbody>().SetIsKinematic(true);
    });
    ASSERT_TRUE(sleeper.IsSleeping()) << c.what;
    Rigidbody& pusher = *Find("pusher").GetComponent<Rigidbody>();
    for (int i = 0; i < c.steps; ++i) {
        pusher.MovePosition(pusher.position() + Vector3{c.stepMove, 0.0f, 0.0f});
        PhysicsStep();
    }
    EXPECT_GT(Find("sleeper").transform().position().x, c.pushedPast) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, PushTest,
                         ::testing::Values(PushCase{"fast", -2.0f, 0.04f, 50, 0.9f},   // 2 m/s to x = 0
                                           PushCase{"slow", -1.3f, 0.0015f, 300, 0.05f}),  // 7.5 cm/s, 45 cm
                         CaseNames());

// A trigger carried onto a deep sleeper (a static one, moved by its transform) still meets it.
TEST_F(SleeperTest, ATriggerMovedOntoASleeperReportsIt) {
    Rigidbody& sleeper = SettledBall("sleeper", [&](Scene& s) {
        GameObject& zone = s.CreateGameObject("zone");
        zone.transform().SetPosition({5.0f, 0.5f, 0.0f});
        zone.AddComponent<BoxCollider>().isTrigger = true;
        zone.AddComponent<EventRecorder>(journal);
    });
    ASSERT_TRUE(sleeper.IsSleeping());
    Find("zone").transform().SetPosition({0.0f, 0.5f, 0.0f});
    PhysicsStep();
    EXPECT_EQ(journal.Count("zone trigger sleeper"), 1);
    PhysicsSteps(3);
    EXPECT_EQ(journal.Count("zone trigger sleeper"), 1) << "once";
}

// A trigger that appears on a deep sleeper (out of the simulation, nobody listening to it) must
// meet it as it would meet an awake body, whichever way it appears.
enum class Appears { Created, ColliderEnabled, ObjectActivated };

struct TriggerAppearsCase : TableCase {
    Appears how;
};

class TriggerAppearsTest : public SleeperTest, public ::testing::WithParamInterface<TriggerAppearsCase> {
protected:
    BoxCollider& AddZone(Scene& s) {
        GameObject& g = s.CreateGameObject("zone");
        g.transform().SetPosition({0.0f, 0.5f, 0.0f});
        g.AddComponent<EventRecorder>(journal);
        BoxCollider& box = g.AddComponent<BoxCollider>();
        box.isTrigger = true;
        zone = &box;
        return box;
    }
    BoxCollider* zone = nullptr;  // an inactive object is not found by name
};

TEST_P(TriggerAppearsTest, ATriggerAppearingOnASleeperReportsItOnce) {
    const TriggerAppearsCase c = GetParam();
    Rigidbody& sleeper = SettledBall("sleeper", [this, &c](Scene& s) {
        // Present from the start, out of play until it appears.
        if (c.how == Appears::ColliderEnabled) {
            AddZone(s).SetEnabled(false);
        } else if (c.how == Appears::ObjectActivated) {
            AddZone(s).gameObject().SetActive(false);
        }
    });
    ASSERT_TRUE(sleeper.IsSleeping()) << c.what;
    switch (c.how) {
        case Appears::Created:
            AddZone(engine.scene());
            break;
        case Appears::ColliderEnabled:
            zone->SetEnabled(true);
            break;
        case Appears::ObjectActivated:
            zone->gameObject().SetActive(true);
            break;
    }
    PhysicsStep();
    EXPECT_EQ(journal.Count("zone trigger sleeper"), 1) << c.what;
    PhysicsSteps(3);
    EXPECT_EQ(journal.Count("zone trigger sleeper"), 1) << c.what << ": once";
    // A trigger pushes nothing: the sleeper lies where it lay.
    EXPECT_NEAR(Find("sleeper").transform().position().x, 0.0f, 1e-3f) << c.what;
    EXPECT_NEAR(Find("sleeper").transform().position().y, 0.5f, 0.02f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerAppearsTest,
                         ::testing::Values(TriggerAppearsCase{"created", Appears::Created},
                                           TriggerAppearsCase{"collider enabled", Appears::ColliderEnabled},
                                           TriggerAppearsCase{"object activated", Appears::ObjectActivated}),
                         CaseNames());

// A ground that listens must go on hearing a ball that rests on it and sleeps, every step, whether
// it listened from the start or began to while the ball already slept (the ball itself hears
// nothing, so only the ground's listener keeps the pair reported).
struct ListeningGroundCase : TableCase {
    bool fromTheStart;
};

class ListeningGroundTest : public SleeperTest, public ::testing::WithParamInterface<ListeningGroundCase> {};

TEST_P(ListeningGroundTest, AListeningGroundKeepsHearingARestingBall) {
    const ListeningGroundCase c = GetParam();
    Rigidbody& ball = SettledBall("ball", [this, &c](Scene& s) {
        if (c.fromTheStart) {
            s.Find("Ground")->AddComponent<EventRecorder>(journal);
        }
    });
    ASSERT_TRUE(ball.IsSleeping()) << c.what;
    if (!c.fromTheStart) {
        Find("Ground").AddComponent<EventRecorder>(journal);
    }
    journal.lines.clear();
    for (int i = 1; i <= 100; ++i) {
        PhysicsStep();
        ASSERT_EQ(journal.Count("Ground stay ball"), i) << c.what << ", step " << i;
    }
    EXPECT_EQ(journal.Count("Ground enter ball"), 0) << c.what << ": it stays, it does not begin";
    EXPECT_EQ(journal.lines.size(), 100u) << c.what;
    EXPECT_TRUE(ball.IsSleeping()) << c.what << ": hearing it does not wake it";
    EXPECT_NEAR(Find("ball").transform().position().y, 0.5f, 0.02f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ListeningGroundTest,
                         ::testing::Values(ListeningGroundCase{"listening from the start", true},
                                           ListeningGroundCase{"listener added while it sleeps", false}),
                         CaseNames());

struct GroundGoneCase : TableCase {
    void (*take)(GameObject& ground);
};

class GroundGoneTest : public SleeperTest, public ::testing::WithParamInterface<GroundGoneCase> {};

TEST_P(GroundGoneTest, ASleeperFallsWhenItsGroundGoes) {
    const GroundGoneCase c = GetParam();
    ASSERT_TRUE(SettledBall().IsSleeping());
    c.take(Find("Ground"));
    engine.RunFor(0.5);
    EXPECT_LT(Find("ball").transform().position().y, -0.3f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroundGoneTest,
    ::testing::Values(
        GroundGoneCase{"collider disabled", [](GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(false); }},
        GroundGoneCase{"object deactivated", [](GameObject& g) { g.SetActive(false); }},
        GroundGoneCase{"moved away", [](GameObject& g) { g.transform().SetPosition({0.0f, -0.5f, 100.0f}); }},
        GroundGoneCase{"lowered", [](GameObject& g) { g.transform().SetPosition({0.0f, -3.0f, 0.0f}); }},
        GroundGoneCase{"destroyed", [](GameObject& g) { g.scene().Destroy(g); }}),
    CaseNames());
