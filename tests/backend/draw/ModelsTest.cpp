#ifdef HOMESTEAD_HAVE_WINDOW

#include "game/dropit/FruitCatcher.h"
#include "game/growit/VegetableController.h"
#include "game/growit/VegetableDetector.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "backend/draw/CameraView.h"
#include "backend/draw/Models.h"
#include "backend/draw/WorldDrawList.h"
#include "scenes/BuildOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {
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
        WorldDrawList list;
        list.Gather(engine.scene(), view);
        std::vector<Vector3> drawn = Origins(list);
        std::vector<Vector3> expected;
        for (const ModelPart& p : model.parts) {
            const Vector3 inBox{p.local.At(0, 3), p.local.At(1, 3), p.local.At(2, 3)};
            const Vector3 local = shape.center + Vector3{inBox.x * shape.size.x, inBox.y * shape.size.y,
                                                          inBox.z * shape.size.z};
            expected.push_back(g.transform().TransformPoint(local));
        }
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
    std::vector<std::string> names;
    for (const Model& m : AllModels()) {
        names.push_back(m.name);
    }
    return names;
}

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
    EXPECT_EQ(list.InstanceCount(), 2);
    EXPECT_EQ(FindModel("nope"), nullptr);
}

// Colour-blind play: the kinds a player sorts must differ by outline, not only by colour, in the
// drawings the scenes really attach.
class KindOutlineTest : public ::testing::Test {
protected:
    KindOutlineTest() {
        LogSinks::SetStderr(false);
        RegisterGameScenes(engine);
        Random::InitState(1);
    }

    static void ExpectAllDiffer(const std::map<int, std::string>& modelByKind, const char* what) {
        ASSERT_GE(modelByKind.size(), 2u) << what;
        for (auto a = modelByKind.begin(); a != modelByKind.end(); ++a) {
            const Model* ma = FindModel(a->second);
            ASSERT_NE(ma, nullptr) << what << " kind " << a->first << " draws an unknown model " << a->second;
            for (auto b = std::next(a); b != modelByKind.end(); ++b) {
                const Model* mb = FindModel(b->second);
                ASSERT_NE(mb, nullptr) << what << " kind " << b->first << " draws an unknown model " << b->second;
                EXPECT_NE(OutlineOf(*ma), OutlineOf(*mb)) << what << ": " << a->second << " and " << b->second;
            }
        }
    }

    ScopedPlayerPrefs prefs;
    Engine engine;
};

TEST_F(KindOutlineTest, EveryFruitAndItsCatcherDifferByShapeFromTheOtherKinds) {
    ASSERT_TRUE(engine.LoadSceneNow("DropIt"));
    engine.Step();
    std::map<int, std::string> crates;
    std::map<int, std::string> fruits;
    for (const FruitCatcher* catcher : engine.scene().FindObjectsOfType<FruitCatcher>()) {
        const MeshShape* look = catcher->GetComponentInChildren<MeshShape>();
        ASSERT_NE(look, nullptr);
        const int kind = static_cast<int>(catcher->fruitToCatch);
        crates[kind] = look->model;
        ASSERT_EQ(look->model.rfind("crate_", 0), 0u) << look->model;
        fruits[kind] = look->model.substr(6);  // each crate shows the fruit it takes
    }
    EXPECT_EQ(crates.size(), 3u);
    ExpectAllDiffer(crates, "catchers");
    ExpectAllDiffer(fruits, "fruit");
}

TEST_F(KindOutlineTest, EveryVegetableAndItsBasketDifferByShapeFromTheOtherKinds) {
    ASSERT_TRUE(engine.LoadSceneNow("GrowIt"));
    engine.Step();
    std::map<int, std::string> vegetables;
    for (const VegetableController* veg : engine.scene().FindObjectsOfType<VegetableController>()) {
        const MeshShape* look = veg->GetComponent<MeshShape>();
        ASSERT_NE(look, nullptr);
        vegetables[static_cast<int>(veg->vegetableType)] = look->model;
    }
    std::map<int, std::string> baskets;
    for (const VegetableDetector* detector : engine.scene().FindObjectsOfType<VegetableDetector>()) {
        const MeshShape* look = detector->GetComponent<MeshShape>();
        ASSERT_NE(look, nullptr);
        baskets[static_cast<int>(detector->vegetableToAbsorb)] = look->model;
    }
    EXPECT_EQ(baskets.size(), 4u);
    ExpectAllDiffer(vegetables, "vegetables");
    ExpectAllDiffer(baskets, "baskets");
}
}  // namespace

#endif
