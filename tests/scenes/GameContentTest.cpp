/*
 * Checks what the games register (layers, sounds, tunes, catalogue rows and models) against what
 * the built scenes use. The first tests look at the tables alone and register content repeatedly
 * to show that rows and layer indices stay put. The others load each real scene in an engine of
 * its own, step it one frame and look up the model names found on its mesh shapes in the model
 * registry. The outline tests go further and compare the shapes of the models by kind.
 */
#include "scenes/GameContent.h"

#include "game/dropit/FruitCatcher.h"
#include "game/growit/VegetableController.h"
#include "game/growit/VegetableDetector.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/model/ModelOutline.h"
#include "engine/model/ModelRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "game/audio/SoundTable.h"
#include "game/audio/Tunes.h"
#include "game/content/FlowContent.h"
#include "game/content/GameCatalogue.h"
#include "game/dropit/DropItContent.h"
#include "game/growit/GrowItContent.h"
#include "game/sheepshave/SheepShaveContent.h"
#include "game/woodcut/WoodCutContent.h"
#include "scenes/BuildOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {
// The games' layers keep the names and indices scenes and saved layer masks were made with.
TEST(GameContentTest, TheGamesNameTheirLayersAtTheirOldIndices) {
    RegisterGameContent();
    const struct {
        const char* name;
        int layer;
    } layers[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5},
                  {"Ground", 8},  {"Wool", 9},          {"Sheep", 10},          {"Fruit", 11}, {"Vegetable", 12},
                  {"Tree", 13}};
    // Checked in both directions, since the name and the index are looked up by separate calls
    // that could disagree.
    for (const auto& l : layers) {
        EXPECT_EQ(LayerMask::NameToLayer(l.name), l.layer) << l.name;
        EXPECT_EQ(LayerMask::LayerToName(l.layer), l.name) << l.layer;
    }
    RegisterGameContent();  // again: nothing moves
    // Tree has the highest index of the list, so a second registration that took fresh slots would
    // either move it or give a name to 14.
    EXPECT_EQ(LayerMask::NameToLayer("Tree"), 13);
    EXPECT_EQ(LayerMask::LayerToName(14), "");
}

// Content registered a second time (a tool or a test calling one game's registration) leaves
// every table as it was, order included: the sound bank numbers the sounds by their rows.
TEST(GameContentTest, RegisteringContentAgainAddsNoRowAndMovesNone) {
    // Flattens the three tables into one list, so a single comparison catches an added, lost,
    // renamed or moved row. The prefix tells the tables apart in a failure message, and a game
    // without a menu button gets no label after its scene.
    const auto names = [] {
        std::vector<std::string> all;
        for (const SoundDef& def : GameSounds()) {
            all.push_back("sound " + def.name);
        }
        for (const Tune& tune : GameTunes()) {
            all.push_back("tune " + tune.name);
        }
        for (const GameEntry& game : GameCatalogue()) {
            all.push_back("game " + game.scene + (game.menuButton ? " " + game.menuButton->label : ""));
        }
        return all;
    };
    const std::vector<std::string> before = names();
    const RegistryScope catalogue = KeepGameCatalogue();
    const RegistryScope sounds = KeepSoundTable();
    const RegistryScope tunes = KeepTunes();
    // The calls come in a different order from the catalogue's (WoodCut, SheepShave, DropIt,
    // GrowIt), so a registration that removed its row and appended it again would change the list.
    RegisterGrowItContent();
    RegisterWoodCutContent();
    RegisterFlowContent();
    RegisterDropItContent();
    RegisterSheepShaveContent();
    EXPECT_EQ(names(), before);
    EXPECT_EQ(TuneOfScene("WoodCut"), "woodcut");
}

// Runs once per scene name, each time with a new engine. The preferences are declared before the
// engine, so they are set up before it and outlive it. The fixed seed makes a scene that draws
// random numbers while it is built come out the same in each run.
class SceneModelsTest : public ::testing::TestWithParam<const char*> {
protected:
    SceneModelsTest() {
        LogSinks::SetStderr(false);
        RegisterGameScenes(engine);
        Random::InitState(1);
    }
    ScopedPlayerPrefs prefs;
    Engine engine;
};

// A model name the window does not know would draw a bare primitive: every name a scene attaches
// is one the games registered.
TEST_P(SceneModelsTest, EveryModelTheSceneAttachesIsRegistered) {
    ASSERT_TRUE(engine.LoadSceneNow(GetParam()));
    engine.Step();
    int named = 0;
    // The argument true includes inactive objects, so a model that first appears later in the
    // level is checked as well.
    for (const MeshShape* shape : engine.scene().FindObjectsOfType<MeshShape>(true)) {
        if (!shape->model.empty()) {
            ++named;
            EXPECT_NE(FindModel(shape->model), nullptr) << shape->model;
        }
    }
    // Shapes without a model name are skipped above, so a scene that attached none would pass the
    // loop without a single check.
    EXPECT_GT(named, 0);
}

// The scene's name becomes the end of the test's name, where GoogleTest accepts only letters,
// digits and underscores; a scene name with a space would need converting here.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneModelsTest, ::testing::Values("WoodCut", "SheepShave", "DropIt", "GrowIt", "Menu"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Colour-blind play: the kinds a player sorts must differ by outline, not only by colour, in the
// drawings the scenes really attach.
class KindOutlineTest : public ::testing::Test {
protected:
    KindOutlineTest() {
        LogSinks::SetStderr(false);
        RegisterGameScenes(engine);
        Random::InitState(1);
    }

    // Compares each pair once by starting the inner loop just after the outer entry: three kinds
    // make 3 comparisons, four make 6. With fewer than two kinds there would be nothing to
    // compare, so that fails first. The assertions leave only this helper, and the calling test
    // continues with its next group.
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
    // Keyed by kind, so two catchers for the same fruit share one entry and the later one's model
    // stands for both. The sizes checked below therefore count kinds, not objects.
    for (const FruitCatcher* catcher : engine.scene().FindObjectsOfType<FruitCatcher>()) {
        const MeshShape* look = catcher->GetComponentInChildren<MeshShape>();
        ASSERT_NE(look, nullptr);
        const int kind = static_cast<int>(catcher->fruitToCatch);
        crates[kind] = look->model;
        // Has to come before the cut: substr(6) drops the six characters of "crate_" and throws on
        // a name shorter than that.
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
    // Many vegetables can share a kind, and the last one found represents it. Their number of
    // kinds is not fixed here as it is for the baskets; ExpectAllDiffer only requires two.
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
