/*
 * Checks where the parts of a named model are drawn. Each registered model gets its own test,
 * which hangs it on a MeshShape under a turned parent, gathers the draw list and compares the part
 * positions with those worked out from the shape's box and the object's transform, then does so
 * again after everything has moved. A last test covers names that match no model. The scene holds
 * nothing but the tested objects, so whatever is gathered belongs to them.
 */
#ifdef HOMESTEAD_HAVE_WINDOW

#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/model/ModelRegistry.h"
#include "engine/shape/MeshShape.h"
#include "backend/draw/CameraView.h"
#include "backend/draw/WorldDrawList.h"
#include "scenes/GameContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// The translation of a row-major model matrix is its last column, at elements 3, 7 and 11. Opaque
// and transparent instances are kept in separate lists, and a model may have parts in both, so
// both are read.
std::vector<Vector3> Origins(const WorldDrawList& list) {
    std::vector<Vector3> out;
    for (const MeshBatch& b : list.batches) {
        for (const MeshInstance& i : b.instances) {
            out.push_back({i.model[3], i.model[7], i.model[11]});
        }
    }
    for (const TransparentInstance& t : list.transparent) {
        out.push_back({t.instance.model[3], t.instance.model[7], t.instance.model[11]});
    }
    return out;
}

// Orders by x, then y, then z. The draw list's order need not be that of the model's parts, so
// both sides are sorted before being compared pair by pair.
void SortPoints(std::vector<Vector3>& points) {
    std::sort(points.begin(), points.end(), [](const Vector3& a, const Vector3& b) {
        return a.x != b.x ? a.x < b.x : (a.y != b.y ? a.y < b.y : a.z < b.z);
    });
}

class ModelPartsTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        engine.AddScene("World", [](Scene&) {});
        engine.LoadSceneNow("World");
        view = CameraView::Make({0.0f, 0.0f, -10.0f}, Quaternion::identity(), 60.0f, 0.3f, 100.0f, 9.0f / 16.0f);
    }

    // Every part's centre where the object's transform puts the point of its shape's box.
    void ExpectPartsOn(const GameObject& g, const MeshShape& shape, const Model& model) {
        // A new list for every check, so instances gathered before a move cannot be counted again.
        WorldDrawList list;
        list.Gather(engine.scene(), view);
        std::vector<Vector3> drawn = Origins(list);
        std::vector<Vector3> expected;
        for (const ModelPart& p : model.parts) {
            // A part's offset is given in units of the shape's box: it is scaled by the size, then
            // shifted by the centre. With size (2, 1, 1) and centre (0, 1, 0), a part at (0.5, 0,
            // 0) lands at (1, 1, 0) in the object's frame.
            const Vector3 inBox{p.local.At(0, 3), p.local.At(1, 3), p.local.At(2, 3)};
            const Vector3 local = shape.center + Vector3{inBox.x * shape.size.x, inBox.y * shape.size.y,
                                                          inBox.z * shape.size.z};
            expected.push_back(g.transform().TransformPoint(local));
        }
        // Also guards the indexing below. A mismatch leaves only this helper; the calling test
        // carries on.
        ASSERT_EQ(drawn.size(), expected.size());
        SortPoints(drawn);
        SortPoints(expected);
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].x, expected[i].x, 1e-3f) << "part " << i;
            EXPECT_NEAR(drawn[i].y, expected[i].y, 1e-3f) << "part " << i;
            EXPECT_NEAR(drawn[i].z, expected[i].z, 1e-3f) << "part " << i;
        }
    }

    Engine engine;
    CameraView view;
};

TEST_P(ModelPartsTest, EveryPartFollowsItsObjectWhereverItGoes) {
    const Model* model = FindModel(GetParam());
    ASSERT_NE(model, nullptr);
    GameObject& parent = engine.scene().CreateGameObject("Parent");
    parent.transform().SetPosition({1.0f, 2.0f, 3.0f});
    parent.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    GameObject& g = engine.scene().CreateGameObject("Thing", &parent.transform());
    g.transform().SetLocalPosition({0.5f, 0.0f, -0.5f});
    g.transform().SetLocalScale({1.5f, 0.8f, 1.2f});
    // Unequal sides and a centre off the origin make a part show up in the wrong place if either
    // is left out of the sum.
    MeshShape& shape = g.AddComponent<MeshShape>(MeshShape::Kind::Sphere, Color{0.5f, 0.6f, 0.7f, 1.0f},
                                                 Vector3{0.6f, 0.9f, 0.7f}, Vector3{0.1f, 0.2f, 0.0f});
    shape.model = model->name;
    ExpectPartsOn(g, shape, *model);

    // Moved, turned and scaled again (by its parent and itself), the parts go along.
    parent.transform().SetPosition({-2.0f, 0.5f, 4.0f});
    parent.transform().SetEulerAngles({10.0f, -70.0f, 20.0f});
    g.transform().SetLocalScale({0.7f, 1.3f, 0.9f});
    ExpectPartsOn(g, shape, *model);
}

std::vector<std::string> ModelNames() {
    RegisterGameContent();  // the table is built before the tests' own start-up has run
    std::vector<std::string> names;
    for (const Model& m : AllModels()) {
        names.push_back(m.name);
    }
    return names;
}

// The model's name becomes the test's name, so names must be distinct and made of characters that
// gtest accepts there, such as letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Models, ModelPartsTest, ::testing::ValuesIn(ModelNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(ModelsTest, AnUnknownOrEmptyModelNameDrawsTheBarePrimitive) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("World", [](Scene&) {});
    engine.LoadSceneNow("World");
    const CameraView view =
        CameraView::Make({0.0f, 0.0f, -10.0f}, Quaternion::identity(), 60.0f, 0.3f, 100.0f, 9.0f / 16.0f);
    engine.scene().CreateGameObject("a").AddComponent<MeshShape>(MeshShape::Kind::Box, Color::white()).model = "";
    engine.scene().CreateGameObject("b").AddComponent<MeshShape>(MeshShape::Kind::Box, Color::white()).model = "nope";
    WorldDrawList list;
    list.Gather(engine.scene(), view);
    // One instance per object: a name without a model still draws a single shape, neither nothing
    // nor an error.
    EXPECT_EQ(list.InstanceCount(), 2);
    EXPECT_EQ(FindModel("nope"), nullptr);
}

}  // namespace

#endif
