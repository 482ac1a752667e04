// A transform's version tells the physics world that nothing moved: it must change with every
// change of placement or parent, and with nothing else.

#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {
// A single change for the table below: `apply` acts on the first transform, and the second is
// there for the row that needs a parent to attach to.
struct Change {
    const char* what;
    std::function<void(Transform& t, Transform& other)> apply;
};

class TransformVersionTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        // The builder given here makes the two objects when the scene is loaded, so "a" and "b"
        // exist, both without a parent, before a test body starts.
        engine.AddScene("Versions", [](Scene& s) {
            s.CreateGameObject("a");
            s.CreateGameObject("b");
        });
        engine.LoadSceneNow("Versions");
    }
    // Looks the object up by name on each call and dereferences the result unchecked, so the name
    // must exist in the current scene.
    Transform& T(const std::string& name) { return engine.scene().Find(name)->transform(); }
    Engine engine;
};
}  // namespace

TEST_F(TransformVersionTest, EveryChangeOfPlacementOrParentGivesANewVersion) {
    // The rows run in order on the same object and build on each other: "no parent" undoes the
    // parent set by the row before it. The last row writes the position the transform already has
    // and still expects a new version, so a setter counts as a change even when the value is
    // equal.
    const std::vector<Change> changes{
        {"local position", [](Transform& t, Transform&) { t.SetLocalPosition({1.0f, 0.0f, 0.0f}); }},
        {"local rotation", [](Transform& t, Transform&) { t.SetLocalRotation(Quaternion::AngleAxis(10.0f, Vector3::up())); }},
        {"local scale", [](Transform& t, Transform&) { t.SetLocalScale({2.0f, 2.0f, 2.0f}); }},
        {"local euler angles", [](Transform& t, Transform&) { t.SetLocalEulerAngles({0.0f, 30.0f, 0.0f}); }},
        {"position", [](Transform& t, Transform&) { t.SetPosition({0.0f, 3.0f, 0.0f}); }},
        {"rotation", [](Transform& t, Transform&) { t.SetRotation(Quaternion::AngleAxis(45.0f, Vector3::right())); }},
        {"euler angles", [](Transform& t, Transform&) { t.SetEulerAngles({5.0f, 0.0f, 0.0f}); }},
        {"translate", [](Transform& t, Transform&) { t.Translate({0.0f, 0.0f, 1.0f}); }},
        {"rotate", [](Transform& t, Transform&) { t.Rotate({0.0f, 90.0f, 0.0f}); }},
        {"new parent", [](Transform& t, Transform& other) { t.SetParent(&other); }},
        {"no parent", [](Transform& t, Transform&) { t.SetParent(nullptr); }},
        {"the same position again", [](Transform& t, Transform&) { t.SetPosition(t.position()); }},
    };
    // Both starting versions go in, so "a" may not take on a number that "b" started with either.
    std::vector<std::uint64_t> seen{T("a").version(), T("b").version()};
    for (const Change& c : changes) {
        const std::uint64_t before = T("a").version();
        c.apply(T("a"), T("b"));
        const std::uint64_t after = T("a").version();
        // This check catches a change that left the version alone; the next one catches a return
        // to any older number, which would look like "nothing moved" to whoever had remembered it.
        EXPECT_NE(after, before) << c.what;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), after), 0) << c.what << ": a version seen before";
        seen.push_back(after);
    }
}

TEST_F(TransformVersionTest, ReadingOrMovingAnotherObjectLeavesTheVersion) {
    Transform& a = T("a");
    // The move comes before the version is taken, so if a getter put off work until the first read
    // and counted that as a change, it would show here.
    a.SetPosition({1.0f, 2.0f, 3.0f});
    const std::uint64_t v = a.version();
    (void)a.position();
    (void)a.rotation();
    (void)a.lossyScale();
    (void)a.TransformPoint({1.0f, 0.0f, 0.0f});
    // "b" is not a parent of "a" here, so neither its move nor a whole engine step may touch the
    // version of "a".
    T("b").SetPosition({5.0f, 0.0f, 0.0f});
    engine.Step();
    EXPECT_EQ(a.version(), v);
}

TEST_F(TransformVersionTest, ANewTransformNeverReusesAnEarlierVersion) {
    const std::uint64_t a = T("a").version();
    T("a").SetPosition({1.0f, 0.0f, 0.0f});
    const std::uint64_t moved = T("a").version();
    // The new object must get a greater number than one already shown by a different object.
    // Counting separately in each transform, from the same start, could repeat a number that was
    // already seen.
    GameObject& fresh = engine.scene().CreateGameObject("c", &T("b"));
    EXPECT_GT(fresh.transform().version(), moved);
    EXPECT_GT(moved, a);
}

// What a body's parts can move by: anything below the body's own transform, and nothing else.
TEST_F(TransformVersionTest, TheVersionBelowFollowsEveryChangeUnderneathAndNothingElse) {
    Scene& s = engine.scene();
    Transform& root = T("a");
    GameObject& mid = s.CreateGameObject("mid", &root);
    GameObject& leaf = s.CreateGameObject("leaf", &mid.transform());
    // Reports whether the root's version below differs after running `f`; which way it moved is
    // not looked at.
    const auto changed = [&](const std::function<void()>& f) {
        const std::uint64_t before = root.versionBelow();
        f();
        return root.versionBelow() != before;
    };
    // The leaf sits two levels under the root, so a change has to be passed up through "mid" to be
    // seen.
    EXPECT_TRUE(changed([&] { leaf.transform().SetLocalPosition({1.0f, 0.0f, 0.0f}); })) << "a grandchild moved";
    EXPECT_TRUE(changed([&] { mid.transform().SetLocalScale({2.0f, 2.0f, 2.0f}); })) << "a child scaled";
    // After this the leaf is no longer under the root, so its departure itself has to count.
    EXPECT_TRUE(changed([&] { leaf.transform().SetParent(&T("b")); })) << "a grandchild left";
    EXPECT_TRUE(changed([&] { leaf.transform().SetParent(&mid.transform()); })) << "a grandchild came back";
    EXPECT_TRUE(changed([&] { s.CreateGameObject("new", &root); })) << "a child created";
    // The step is inside the measured function, so the removal counts whether it happens in
    // Destroy or during the step. The `leaf` reference must not be used after this.
    EXPECT_TRUE(changed([&] {
        s.Destroy(leaf);
        engine.Step();
    })) << "a grandchild destroyed";
    // Moving "b" after the root is attached to it moves the whole tree in the world, yet nothing
    // shifts relative to the root, so the version below must stay.
    EXPECT_FALSE(changed([&] {
        root.SetPosition({0.0f, 4.0f, 0.0f});
        root.SetParent(&T("b"));
        T("b").SetPosition({3.0f, 0.0f, 0.0f});
        (void)mid.transform().position();
    })) << "the root itself, or what lies above it";
}
