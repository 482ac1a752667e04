// A kinematic body carrying many small colliders, as a sheep carries its fleece: queries and
// contacts must name the right part however the body turns and whichever parts leave it.

#include "PhysicsScene.h"

#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr int Parts = 200;
constexpr float Ring = 1.0f;
constexpr float PartRadius = 0.02f;
constexpr float Probe = 0.005f;  // reaches a part from its centre, not its neighbours 3 cm away
constexpr float Pi = 3.14159265f;

std::string PartName(int i) { return "part" + std::to_string(i); }

// Part i sits on a ring about the body's origin, at angle 2 pi i / Parts from +x toward +z.
Vector3 PartSpot(int i) {
    const float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(Parts);
    return {Ring * std::cos(a), 0.0f, Ring * std::sin(a)};
}

void BuildRingBody(Scene& s) {
    GameObject& body = s.CreateGameObject("body");
    body.transform().SetPosition({0.0f, 2.0f, 0.0f});
    body.AddComponent<SphereCollider>().radius = 0.5f;
    body.AddComponent<Rigidbody>().SetIsKinematic(true);
    for (int i = 0; i < Parts; ++i) {
        GameObject& part = s.CreateGameObject(PartName(i), &body.transform());
        part.transform().SetLocalPosition(PartSpot(i));
        part.AddComponent<SphereCollider>().radius = PartRadius;
    }
}

std::vector<std::string> NamesNear(const Vector3& at, float radius) {
    std::vector<std::string> names;
    for (Collider* c : Physics::OverlapSphere(at, radius)) {
        names.push_back(c->name());
    }
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

class CompoundTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Load(BuildRingBody);
        PhysicsSteps(2);  // the body is built with all its parts
    }
    Vector3 World(const Vector3& local) { return Find("body").transform().TransformPoint(local); }
    std::string RayFromOutsideAt(int i) {
        const Vector3 target = World(PartSpot(i));
        const Vector3 from = World(PartSpot(i) * 3.0f);
        RaycastHit hit;
        if (!Physics::Raycast(from, (target - from).Normalized(), hit, 10.0f)) {
            return "";
        }
        return hit.collider->name();
    }
};

TEST_F(CompoundTest, QueriesNameThePartTheyReach) {
    for (const int i : {0, 37, 100, 199}) {
        EXPECT_EQ(RayFromOutsideAt(i), PartName(i));
        EXPECT_EQ(NamesNear(World(PartSpot(i)), Probe), std::vector<std::string>{PartName(i)});
    }
    // Between the parts the ray goes on to the body's own collider.
    RaycastHit hit;
    const Vector3 between = World((PartSpot(10) + PartSpot(11)) * 0.5f);
    ASSERT_TRUE(Physics::Raycast(between, (World(Vector3::zero()) - between).Normalized(), hit, 10.0f));
    EXPECT_EQ(hit.collider->name(), "body");
}

TEST_F(CompoundTest, TurningTheBodyCarriesItsParts) {
    // A quarter turn about up takes +x to -z: part 0 moves to where part 150 was.
    Find("body").transform().SetRotation(Quaternion::AngleAxis(90.0f, Vector3::up()));
    PhysicsStep();
    const Vector3 wherePart150Was = Vector3{0.0f, 2.0f, 0.0f} + PartSpot(150);
    EXPECT_EQ(NamesNear(wherePart150Was, Probe), std::vector<std::string>{PartName(0)});
    EXPECT_EQ(RayFromOutsideAt(0), PartName(0));
}

TEST_F(CompoundTest, PartsThatLeaveAreGoneAndTheRestKeepTheirNames) {
    // Taking a part out moves another into its place inside the body: the names must follow.
    for (const int i : {0, 5, 6, 120}) {
        Find(PartName(i)).SetActive(false);
    }
    Find(PartName(1)).transform().SetParent(nullptr, true);  // cut loose, as the shears do
    PhysicsStep();
    for (const int i : {0, 5, 6, 120}) {
        EXPECT_TRUE(NamesNear(World(PartSpot(i)), Probe).empty()) << i;
    }
    for (const int i : {1, 2, 7, 119, 198, 199}) {
        EXPECT_EQ(NamesNear(World(PartSpot(i)), Probe), std::vector<std::string>{PartName(i)}) << i;
        EXPECT_EQ(RayFromOutsideAt(i), PartName(i)) << i;
    }
    // The loose part stays where it was when the body turns; the others go round with it.
    Find("body").transform().SetRotation(Quaternion::AngleAxis(90.0f, Vector3::up()));
    PhysicsStep();
    const Vector3 base{0.0f, 2.0f, 0.0f};
    // A quarter turn moves each part back by 50 places: part 51 comes to where part 1 was left.
    EXPECT_EQ(NamesNear(base + PartSpot(1), Probe), (std::vector<std::string>{PartName(1), PartName(51)}));
    EXPECT_EQ(NamesNear(base + PartSpot(151), Probe), std::vector<std::string>{});  // part 1 did not go round
    EXPECT_EQ(NamesNear(base + PartSpot(150), Probe), std::vector<std::string>{});  // part 0 is gone
    EXPECT_EQ(NamesNear(base + PartSpot(152), Probe), std::vector<std::string>{PartName(2)});
}

TEST_F(CompoundTest, ABallFallingOnAPartIsToldWhichPart) {
    for (const int i : {0, 1, 2, 3}) {
        Find(PartName(i)).SetActive(false);
    }
    PhysicsStep();
    GameObject& ball = AddBall(engine.scene(), "ball", World(PartSpot(50)) + Vector3{0.0f, 0.5f, 0.0f}, 0.02f);
    ball.AddComponent<EventRecorder>(journal);
    engine.RunFor(0.5);
    ASSERT_EQ(journal.Count("ball enter " + PartName(50)), 1);
    const EventRecorder& recorder = *ball.GetComponent<EventRecorder>();
    EXPECT_EQ(recorder.lastCollision.collider, Find(PartName(50)).GetComponent<SphereCollider>());
}

TEST_F(CompoundTest, APartMovedInsideTheBodyIsFoundWhereItWent) {
    // Directly, and through an empty object between it and the body, while the body stands still.
    GameObject& holder = engine.scene().CreateGameObject("holder", &Find("body").transform());
    GameObject& held = engine.scene().CreateGameObject("held", &holder.transform());
    held.AddComponent<SphereCollider>().radius = PartRadius;
    PhysicsStep();
    ASSERT_EQ(NamesNear(World(Vector3::zero()), Probe), (std::vector<std::string>{"body", "held"}));

    Find(PartName(3)).transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
    holder.transform().SetLocalPosition({0.0f, -0.8f, 0.0f});
    PhysicsStep();
    EXPECT_EQ(NamesNear(World({0.0f, 0.8f, 0.0f}), Probe), std::vector<std::string>{PartName(3)});
    EXPECT_EQ(NamesNear(World({0.0f, -0.8f, 0.0f}), Probe), std::vector<std::string>{"held"});
    EXPECT_TRUE(NamesNear(World(PartSpot(3)), Probe).empty());
}
