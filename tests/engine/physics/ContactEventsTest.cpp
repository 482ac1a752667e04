/*
 * Checks which contact and trigger events reach components, how often, and in what order. Each
 * test builds a scene whose recorders write lines such as "ball enter Ground" into one shared
 * journal, runs the engine for a time or a number of steps, and counts those lines. The journal
 * outlives scene loads, so a test that needs a fresh count clears it first. Contacts are reported
 * to both sides, as enter once and then as stay on each step; triggers are counted by their
 * entries.
 */
#include "PhysicsScene.h"

#include "engine/physics/Physics.h"

namespace {
// Takes whatever touches it out of play, as a fruit catcher does.
class Catcher : public Component {
public:
    explicit Catcher(Journal& j, bool deactivate_) : journal(&j), deactivate(deactivate_) {}
    void OnCollisionEnter(const Collision& c) override {
        // Logged before the other object is switched off, so the catch is on record in both
        // variants of the test.
        journal->lines.push_back(name() + " caught " + c.gameObject->name);
        if (deactivate) {
            // This happens while the step's events are still being delivered, which is the
            // situation the test is about.
            c.gameObject->SetActive(false);
        }
    }
    // Borrowed: the journal belongs to the test and must outlive the scene.
    Journal* journal;
    bool deactivate;
};

// Gives the zone no rigidbody, so it moves only when a test sets its transform. Returns the object
// so that the caller can attach a recorder.
GameObject& AddTrigger(Scene& s, const std::string& name, const Vector3& at, const Vector3& size) {
    GameObject& g = s.CreateGameObject(name);
    g.transform().SetPosition(at);
    auto& box = g.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return g;
}
}  // namespace

TEST_F(PhysicsTest, BallOnGroundBeginsContactOnceAndStaysWhileResting) {
    Load([&](Scene& s) {
        AddGround(s).AddComponent<EventRecorder>(journal);
        AddBall(s, "ball", {0.0f, 2.0f, 0.0f}).AddComponent<EventRecorder>(journal);
    });
    engine.RunFor(3.0);  // long enough for the ball to come to rest and fall asleep
    EXPECT_EQ(journal.Count("ball enter Ground"), 1);
    EXPECT_EQ(journal.Count("Ground enter ball"), 1);
    // Three seconds are 150 steps. At 9.81 m/s² the 1.5 m fall takes about 0.55 s, or 28 steps,
    // which leaves some 120 steps of resting contact.
    EXPECT_GT(journal.Count("ball stay Ground"), 100);
    EXPECT_NEAR(Find("ball").transform().position().y, 0.5f, 0.02f);

    const EventRecorder& ball = *Find("ball").GetComponent<EventRecorder>();
    EXPECT_EQ(ball.lastCollision.collider, Find("Ground").GetComponent<BoxCollider>());
    // Null because the ground has a collider but no body; a listener has to expect this from
    // static objects.
    EXPECT_EQ(ball.lastCollision.rigidbody, nullptr);
    EXPECT_GT(ball.lastCollision.relativeVelocity.y, 4.0f);  // the ground's velocity minus the ball's
    ASSERT_FALSE(ball.lastContacts.empty());
    EXPECT_NEAR(ball.lastContacts[0].normal.y, 1.0f, 1e-3f);  // from the ground toward the ball
    EXPECT_NEAR(ball.lastContacts[0].point.y, 0.0f, 0.1f);
    const EventRecorder& ground = *Find("Ground").GetComponent<EventRecorder>();
    EXPECT_EQ(ground.lastCollision.rigidbody, Find("ball").GetComponent<Rigidbody>());
    ASSERT_FALSE(ground.lastContacts.empty());
    // Each side gets the normal pointing toward itself, so the ground sees the same contact with
    // the sign turned.
    EXPECT_NEAR(ground.lastContacts[0].normal.y, -1.0f, 1e-3f);

    journal.lines.clear();
    PhysicsSteps(10);
    // Stay events go on although the ball is asleep. Ten steps heard by two sides make the 20
    // lines below, so nothing else was logged.
    EXPECT_EQ(journal.Count("ball stay Ground"), 10);
    EXPECT_EQ(journal.Count("Ground stay ball"), 10);
    EXPECT_EQ(journal.lines.size(), 20u);
}

TEST_F(PhysicsTest, TriggerReportsEnterOnceWhateverMovesIt) {
    Load([&](Scene& s) {
        AddTrigger(s, "zone", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}).AddComponent<EventRecorder>(journal);
        GameObject& probe = s.CreateGameObject("probe");  // no body: moved by code only
        probe.transform().SetPosition({-5.0f, 0.0f, 0.0f});
        probe.AddComponent<SphereCollider>().radius = 0.25f;
        probe.AddComponent<EventRecorder>(journal);
        GameObject& rock = s.CreateGameObject("rock");
        rock.transform().SetPosition({0.0f, 10.0f, 0.0f});
        rock.AddComponent<BoxCollider>();
        rock.AddComponent<EventRecorder>(journal);
    });
    Transform& probe = Find("probe").transform();
    auto sweep = [&](float from, float to) {
        const int n = 100;
        for (int i = 0; i <= n; ++i) {
            // Moves 0.1 m per frame, far less than the zone's 2 m width, so the probe cannot jump
            // across it between two physics steps. The loop includes i = n and so ends exactly at
            // `to`.
            probe.SetPosition({from + (to - from) * static_cast<float>(i) / n, 0.0f, 0.0f});
            engine.Step();
        }
    };
    sweep(-5.0f, 5.0f);
    EXPECT_EQ(journal.Count("zone trigger probe"), 1);
    EXPECT_EQ(journal.Count("probe trigger zone"), 1);
    sweep(5.0f, -5.0f);
    // The count runs on from the first pass: leaving and coming back is a new entry.
    EXPECT_EQ(journal.Count("zone trigger probe"), 2);

    // Left inside: nothing more, until the collider is switched off and on again.
    probe.SetPosition({0.0f, 0.0f, 0.0f});
    engine.RunFor(0.5);
    EXPECT_EQ(journal.Count("zone trigger probe"), 3);
    engine.RunFor(0.5);
    EXPECT_EQ(journal.Count("zone trigger probe"), 3);
    Find("probe").GetComponent<SphereCollider>()->SetEnabled(false);
    // The 0.1 s is about five physics steps, enough for the simulation to see the collider gone
    // before it returns.
    engine.RunFor(0.1);
    Find("probe").GetComponent<SphereCollider>()->SetEnabled(true);
    engine.RunFor(0.1);
    EXPECT_EQ(journal.Count("zone trigger probe"), 4);

    // The trigger itself moved onto a static collider.
    Find("zone").transform().SetPosition({0.0f, 10.0f, 0.0f});
    engine.RunFor(0.5);
    // Neither object has a rigidbody, yet the overlap is still reported, and to both sides.
    EXPECT_EQ(journal.Count("zone trigger rock"), 1);
    EXPECT_EQ(journal.Count("rock trigger zone"), 1);
    EXPECT_EQ(journal.Count("zone enter rock"), 0);  // a trigger never makes a contact
}

TEST_F(PhysicsTest, TriggerSeesFallingAndKinematicBodies) {
    Load([&](Scene& s) {
        AddTrigger(s, "zone", {0.0f, 0.0f, 0.0f}, {10.0f, 1.0f, 10.0f}).AddComponent<EventRecorder>(journal);
        AddBall(s, "ball", {0.0f, 3.0f, 0.0f});
        GameObject& tree = AddBall(s, "tree", {4.0f, 3.0f, 0.0f});
        tree.GetComponent<Rigidbody>()->SetIsKinematic(true);
    });
    engine.RunFor(1.5);
    EXPECT_EQ(journal.Count("zone trigger ball"), 1);  // fell through: a trigger stops nothing
    EXPECT_LT(Find("ball").transform().position().y, -3.0f);
    EXPECT_EQ(journal.Count("zone trigger tree"), 0);
    // The tree's centre is now level with the zone's top at y = 0.5, and x = 4 lies within its
    // half-width of 5. At its old height of 3 it stayed clear.
    Find("tree").transform().SetPosition({4.0f, 0.5f, 0.0f});
    engine.RunFor(0.5);
    EXPECT_EQ(journal.Count("zone trigger tree"), 1);
}

TEST_F(PhysicsTest, ObjectTakenOutByAnEarlierEventGetsNoMoreEventsThatStep) {
    // The pass without deactivation is the control: it shows that the events missing from the
    // other pass would otherwise have come.
    for (const bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "catcher deactivates" : "catcher keeps");
        journal.lines.clear();
        // Both passes use the same scene name, so this registration has to take over from the
        // previous one: the builder refers to this pass's `deactivate`.
        engine.AddScene("Catch", [&](Scene& s) {
            GameObject& catcher = s.CreateGameObject("Catcher");  // first: its pair is delivered first
            catcher.transform().SetPosition({-1.0f, -0.5f, 0.0f});
            catcher.AddComponent<BoxCollider>().size = {2.0f, 1.0f, 2.0f};
            catcher.AddComponent<Catcher>(journal, deactivate);
            GameObject& ground = AddGround(s);
            // The two boxes meet at x = 0 with their tops at y = 0. The fruit, centred at x = 0
            // and y = 0.4 with radius 0.5, is thus 0.1 deep in each.
            ground.transform().SetPosition({1.0f, -0.5f, 0.0f});
            ground.GetComponent<BoxCollider>()->size = {2.0f, 1.0f, 2.0f};
            ground.AddComponent<EventRecorder>(journal);
            // Sunk into both at once, so both contacts begin in the first step.
            AddBall(s, "fruit", {0.0f, 0.4f, 0.0f}).AddComponent<EventRecorder>(journal);
        });
        engine.LoadSceneNow("Catch");
        PhysicsStep();
        EXPECT_EQ(journal.Count("Catcher caught fruit"), 1);
        // Even the other half of the same pair is withheld: the catcher hears its enter first, and
        // by then the fruit is inactive.
        EXPECT_EQ(journal.Count("fruit enter Catcher"), deactivate ? 0 : 1);
        EXPECT_EQ(journal.Count("fruit enter Ground"), deactivate ? 0 : 1);
        EXPECT_EQ(journal.Count("Ground enter fruit"), deactivate ? 0 : 1);
    }
}

TEST_F(PhysicsTest, DisablingAColliderEndsItsContacts) {
    Load([&](Scene& s) {
        AddGround(s);
        AddBall(s, "ball", {0.0f, 0.5f, 0.0f}).AddComponent<EventRecorder>(journal);
    });
    engine.RunFor(3.0);  // asleep on the ground
    ASSERT_EQ(journal.Count("ball enter Ground"), 1);
    Find("Ground").GetComponent<BoxCollider>()->SetEnabled(false);
    // Cleared after the collider is switched off, so a stay from a contact that lingered would
    // show up below.
    journal.lines.clear();
    engine.RunFor(0.5);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_LT(Find("ball").transform().position().y, -0.5f);  // woken, and falling

    // Lifted before the ground returns, so that the new contact begins with a fall and not with an
    // overlap.
    Find("ball").transform().SetPosition({0.0f, 2.0f, 0.0f});
    Find("Ground").GetComponent<BoxCollider>()->SetEnabled(true);
    engine.RunFor(1.5);
    EXPECT_EQ(journal.Count("ball enter Ground"), 1);
    EXPECT_NEAR(Find("ball").transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, SameSceneTwiceGivesTheSameEvents) {
    auto build = [&](Scene& s) {
        AddGround(s).AddComponent<EventRecorder>(journal);
        AddTrigger(s, "zone", {0.0f, 1.0f, 0.0f}, {6.0f, 0.5f, 6.0f}).AddComponent<EventRecorder>(journal);
        for (int i = 0; i < 12; ++i) {
            // i % 4 picks the column and i / 4 the row. Columns are 0.9 apart, less than a ball's
            // diameter of 1, so the balls knock into each other. The 0.7 rise from one ball to the
            // next keeps neighbours from overlapping at the start: sqrt(0.9² + 0.7²) is about
            // 1.14.
            const float x = static_cast<float>(i % 4) * 0.9f - 1.5f;
            const float z = static_cast<float>(i / 4) * 0.9f - 1.0f;
            AddBall(s, "ball" + std::to_string(i), {x, 2.0f + 0.7f * static_cast<float>(i), z * 0.5f + 0.1f * x})
                .AddComponent<EventRecorder>(journal);
        }
    };
    Load(build);
    engine.RunFor(4.0);
    const std::vector<std::string> first = journal.lines;
    const Vector3 lastBall = Find("ball11").transform().position();
    journal.lines.clear();
    // Runs the same builder again; Load has registered it under this name.
    engine.LoadSceneNow("Physics");
    engine.RunFor(4.0);
    // Guards the comparison below, which two empty journals would also pass.
    EXPECT_GT(first.size(), 200u);
    EXPECT_EQ(journal.lines, first);
    // Compared exactly, without a tolerance: the repeated run has to match to the last bit.
    EXPECT_EQ(Find("ball11").transform().position(), lastBall);
}

TEST_F(PhysicsTest, LongStallDoesNotLetAFallingBallThroughTheGround) {
    Load([&](Scene& s) {
        AddGround(s, 0.0f, 0.1f);
        AddBall(s, "ball", {0.0f, 30.0f, 0.0f}, 0.2f);
    });
    for (int i = 0; i < 12; ++i) {
        engine.Frame(5.0, 5.0);  // the engine clamps each to 0.25 s
    }
    EXPECT_NEAR(Time::time(), 3.0f, 1e-4f);
    // Without drag, at 9.81 m/s², the ball lands after about 2.5 s at 24 m/s. That is 0.48 m in
    // one step, more than its 0.4 m diameter, so testing only the positions at the ends of steps
    // could miss the ground.
    EXPECT_NEAR(Find("ball").transform().position().y, 0.2f, 0.02f);
}

TEST_F(PhysicsTest, AListenerAddedToAPairAlreadyTouchingHearsItStayNotBegin) {
    Load([&](Scene& s) {
        AddGround(s);
        AddBall(s, "ball", {0.0f, 0.5f, 0.0f});  // nobody listens yet
    });
    engine.RunFor(1.0);
    Find("ball").AddComponent<EventRecorder>(journal);
    PhysicsSteps(5);
    EXPECT_EQ(journal.Count("ball enter Ground"), 0);
    // The first stay arrives on the very first step after the recorder is added, so five steps
    // give five.
    EXPECT_EQ(journal.Count("ball stay Ground"), 5);

    // Lifted off and dropped again, it begins a new contact.
    Find("ball").transform().SetPosition({0.0f, 1.5f, 0.0f});
    engine.RunFor(1.0);
    EXPECT_EQ(journal.Count("ball enter Ground"), 1);
}
