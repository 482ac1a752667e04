/*
 * Checks what WorldDrawList gathers from a scene, by reading its numbers without drawing a
 * picture. Each test adds shapes or a line to an empty scene, gathers them as seen by one fixed
 * camera, and looks at the mesh batches, the sorted see-through list or the line vertices. A list
 * is a snapshot, so a test that changes the scene has to gather again.
 */
#ifdef HOMESTEAD_HAVE_WINDOW

#include "engine/camera/Camera.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "engine/ui/LineRenderer.h"
#include "backend/draw/CameraView.h"
#include "backend/draw/WorldDrawList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
class WorldDrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        // The scene starts empty, so the counts in a test cover just the objects that test made.
        engine.AddScene("World", [](Scene&) {});
        engine.LoadSceneNow("World");
        // The camera stands at z = -10 without rotation and looks towards larger z. The depth
        // order of the see-through shapes and the facing of the ribbons both follow from this.
        view = CameraView::Make({0.0f, 0.0f, -10.0f}, Quaternion::identity(), 60.0f, 0.3f, 100.0f, 9.0f / 16.0f);
    }

    // Returns the object so that a test can go on to move it, switch it off or hang a child on it.
    // Without a parent it becomes a root object.
    GameObject& Shape(const std::string& name, MeshShape::Kind kind, const Color& color = Color::white(),
                      Transform* parent = nullptr) {
        GameObject& g = engine.scene().CreateGameObject(name, parent);
        g.AddComponent<MeshShape>(kind, color);
        return g;
    }

    WorldDrawList Gathered() {
        WorldDrawList list;
        list.Gather(engine.scene(), view);
        return list;
    }

    // Where an instance puts a point of the unit mesh.
    static Vector3 Apply(const MeshInstance& i, const Vector3& p) {
        // The model matrix is stored row by row, three rows of four, with the translation in
        // elements 3, 7 and 11. The missing fourth row is taken as 0, 0, 0, 1.
        const float* m = i.model;
        return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
                m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
    }

    Engine engine;
    CameraView view;
};

TEST_F(WorldDrawListTest, OnlyActiveEnabledShapesAreDrawnBatchedByMesh) {
    Shape("box", MeshShape::Kind::Box);
    Shape("box2", MeshShape::Kind::Box);
    Shape("ball", MeshShape::Kind::Sphere);
    Shape("off", MeshShape::Kind::Box).SetActive(false);
    GameObject& parent = Shape("parent", MeshShape::Kind::Cylinder);
    Shape("child", MeshShape::Kind::Box, Color::white(), &parent.transform());
    parent.SetActive(false);  // its child is inactive in the hierarchy too
    Shape("disabled", MeshShape::Kind::Box).GetComponent<MeshShape>()->SetEnabled(false);
    // Fully transparent, with an alpha of 0, so it must appear neither among the batches nor in
    // the see-through list.
    Shape("invisible", MeshShape::Kind::Box, Color{1.0f, 1.0f, 1.0f, 0.0f});

    const WorldDrawList list = Gathered();
    // Three remain of the eight shapes: box, box2 and ball.
    EXPECT_EQ(list.InstanceCount(), 3);
    int boxes = 0;
    int balls = 0;
    for (const MeshBatch& b : list.batches) {
        // Summing over the batches keeps the test independent of their order.
        boxes += b.meshKey == MeshKey::Box ? static_cast<int>(b.instances.size()) : 0;
        balls += b.meshKey == MeshKey::Sphere ? static_cast<int>(b.instances.size()) : 0;
    }
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(balls, 1);
}

TEST_F(WorldDrawListTest, SizeCentreAndTheParentsTransformPlaceTheShape) {
    GameObject& parent = engine.scene().CreateGameObject("parent");
    // Position, scale and rotation are all set, so an instance that leaves one out or applies them
    // in the wrong order lands elsewhere.
    parent.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    parent.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    parent.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject& child = engine.scene().CreateGameObject("child", &parent.transform());
    child.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    child.AddComponent<MeshShape>(MeshShape::Kind::Box, Color::red(), Vector3{1.0f, 3.0f, 0.5f}, Vector3{0.5f, 0.0f, 0.0f});

    const WorldDrawList list = Gathered();
    ASSERT_EQ(list.InstanceCount(), 1);
    const MeshInstance& inst = list.batches.front().instances.front();
    // The box's top centre in its own unit space, through everything, equals the engine's world point.
    for (const Vector3& unit : {Vector3{0.0f, 0.5f, 0.0f}, Vector3{0.5f, -0.5f, 0.5f}}) {
        // The size is applied before the centre offset. For the top centre this gives (0.5, 1.5,
        // 0), and its world height is 2 + 2 * (1 + 1.5) = 7, as the turn about y leaves heights
        // alone. The second point is a corner with no zero coordinate, so it exercises all three
        // axes at once.
        const Vector3 local = Vector3{0.5f, 0.0f, 0.0f} + Vector3::Scale(unit, {1.0f, 3.0f, 0.5f});
        const Vector3 expected = child.transform().TransformPoint(local);
        const Vector3 got = Apply(inst, unit);
        EXPECT_NEAR(got.x, expected.x, 1e-4f);
        EXPECT_NEAR(got.y, expected.y, 1e-4f);
        EXPECT_NEAR(got.z, expected.z, 1e-4f);
    }
    EXPECT_EQ(inst.color[0], 1.0f);
    EXPECT_EQ(inst.color[1], 0.0f);
}

TEST_F(WorldDrawListTest, SeeThroughShapesComeAfterTheSolidOnesFarthestFirst) {
    // The shapes are created in the order near, far, middle, so creation order cannot pass for the
    // sorted one. Their distances from the camera are 5, 30 and 15.
    Shape("near", MeshShape::Kind::Sphere, Color{1.0f, 0.0f, 0.0f, 0.5f}).transform().SetLocalPosition({0, 0, -5});
    Shape("far", MeshShape::Kind::Sphere, Color{0.0f, 1.0f, 0.0f, 0.5f}).transform().SetLocalPosition({0, 0, 20});
    Shape("middle", MeshShape::Kind::Box, Color{0.0f, 0.0f, 1.0f, 0.5f}).transform().SetLocalPosition({0, 0, 5});
    Shape("solid", MeshShape::Kind::Box);
    const WorldDrawList list = Gathered();
    ASSERT_EQ(list.transparent.size(), 3u);
    // Each shape has one colour channel at 1 to be known by: green is far, blue is middle and red
    // is near. The mesh kinds are mixed, so sorting has to cross them.
    EXPECT_EQ(list.transparent[0].instance.color[1], 1.0f);
    EXPECT_EQ(list.transparent[1].instance.color[2], 1.0f);
    EXPECT_EQ(list.transparent[2].instance.color[0], 1.0f);
    EXPECT_EQ(list.InstanceCount(), 4);
}

// A stretched capsule keeps round ends: it is drawn from a taller mesh, scaled back to its box.
TEST_F(WorldDrawListTest, CapsulesKeepTheirHeightAndRoundEnds) {
    GameObject& g = engine.scene().CreateGameObject("capsule");
    g.AddComponent<MeshShape>(MeshShape::Kind::Capsule, Color::white(), Vector3{0.5f, 2.0f, 0.5f});
    const WorldDrawList list = Gathered();
    ASSERT_EQ(list.InstanceCount(), 1);
    const MeshBatch& batch = list.batches.front();
    // The mesh key carries the height to width ratio, here 2 / 0.5 = 4, so capsules of different
    // proportions need different meshes.
    const float meshHeight = MeshKey::CapsuleHeightOverDiameter(batch.meshKey);
    EXPECT_FLOAT_EQ(meshHeight, 4.0f);  // 2 tall, 0.5 across
    // The mesh is 1 across and 4 tall. Its top at y = 2 lands at 1 and its side at x = 0.5 lands
    // at 0.25, so both axes shrink by the same 0.5, which is what keeps the ends round.
    const Vector3 top = Apply(batch.instances.front(), {0.0f, meshHeight * 0.5f, 0.0f});
    EXPECT_NEAR(top.y, 1.0f, 1e-5f);
    const Vector3 side = Apply(batch.instances.front(), {0.5f, 0.0f, 0.0f});
    EXPECT_NEAR(side.x, 0.25f, 1e-5f);
}

TEST_F(WorldDrawListTest, LinesBecomeRibbonsOfTheirWidth) {
    GameObject& g = engine.scene().CreateGameObject("line");
    LineRenderer& line = g.AddComponent<LineRenderer>();
    line.SetPositions(std::vector<Vector3>{{-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    // Equal widths at both ends give a ribbon without taper, so one expected value fits every
    // vertex. The line runs along x and the camera looks along z, which leaves y for the width.
    line.startWidth = line.endWidth = 0.4f;
    WorldDrawList list = Gathered();
    EXPECT_EQ(list.lines.size(), 12u);  // two segments, two triangles each
    for (const LineVertex& v : list.lines) {
        EXPECT_NEAR(std::abs(v.position[1]), 0.2f, 1e-5f);  // facing the camera, half the width up or down
    }
    line.SetEnabled(false);
    // The first list would still hold the ribbon; only a new gathering sees the disabled line.
    list = Gathered();
    EXPECT_TRUE(list.lines.empty());
}
}  // namespace

#endif
