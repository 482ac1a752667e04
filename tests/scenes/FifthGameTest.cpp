// A fifth game joins the menu, the next-level circle and the sound and tune tables from its own
// content registration alone, as docs/ARCHITECTURE.md ("How to add a game") says it does. Its
// registration lasts one test: the tests run shuffled and no other may see it.

#include "game/levelflow/LevelFlowFixture.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/audio/SoundBank.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundTable.h"
#include "game/audio/Tunes.h"
#include "game/content/GameCatalogue.h"
#include "game/levelflow/PlayerManager.h"
#include "scenes/BuildOrder.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using EventAggregation::EventAggregator;

// What a game named "Hatch" would register from its RegisterHatchContent().
void RegisterHatchContent() {
    RegisterGame({.scene = "Hatch",
                  .menuButton = MenuButton{.label = "Hatch", .icon = "icon_egg", .colour = {0.9f, 0.8f, 0.3f, 1.0f}}});
    RegisterSounds({{"hatch-crack", {Tone{.wave = Wave::Noise, .seconds = 0.1f, .gain = 0.5f, .lowpassHz = 3000}}, 0.5f, 2}});
    RegisterTune("Hatch", Tune{.name = "hatch", .bpm = 110.0f, .beats = 4, .parts = {{0, 12, 60, {{0.0f, 1.0f, 72, 80}}}},
                               .key = 7, .level = 0.4f});
}

// The three scopes are members, so they already hold the tables when the constructor body
// registers Hatch, and their destructors take it out again when the test ends. A registration
// moved ahead of them, into a base class for instance, would be kept as part of the old state and
// leak into the other tests.
class FifthGameTest : public LevelFlowFixture {
protected:
    FifthGameTest() { RegisterHatchContent(); }

    // The menu's game buttons, top to bottom, by name.
    std::vector<std::pair<std::string, float>> MenuButtons() {
        // The order is the catalogue's, and nothing is sorted by height, so a button out of place
        // shows up as a wrong y. A game without an object of its name in the scene is skipped:
        // GrowIt has no menu button and leaves no entry.
        std::vector<std::pair<std::string, float>> buttons;
        for (const GameEntry& game : GameCatalogue()) {
            if (GameObject* button = Find(game.scene)) {
                buttons.emplace_back(game.scene, button->GetComponent<RectTransform>()->anchoredPosition().y);
            }
        }
        return buttons;
    }

    // Wins a level of the loaded scene and presses the win panel's next button.
    void WinAndGoOn() {
        // A failed wait returns only from this helper, so the caller goes on and its own check of
        // the scene name fails too.
        ASSERT_TRUE(RunUntil([this] { return scene().FindObjectOfType<PlayerManager>()->isGameStarted; }, 3.0));
        // The finish is published directly, without playing the level. One frame runs before the
        // next button is pressed and one after it, so the scene change is done when the caller
        // reads the scene's name.
        EventAggregator::Publish<OnFinish>();
        engine.Step();
        Find("NextButton")->GetComponent<Button>()->Invoke();
        engine.Step();
    }

    // Nothing reads these three; they are held for what their destructors do. A new table that
    // RegisterHatchContent() writes to needs a scope here as well.
    RegistryScope catalogue = KeepGameCatalogue();
    RegistryScope sounds = KeepSoundTable();
    RegistryScope tunes = KeepTunes();
};

TEST_F(FifthGameTest, TheMenuOffersItsButtonUnderTheOthersAndOpensIt) {
    RegisterGameScenes(engine);
    // The catalogue entry gives the menu its button, but the scene that the button opens has to be
    // added to the engine separately.
    AddFlowScene("Hatch");
    engine.LoadSceneNow("Menu");
    engine.Step();
    // Each button stands 230 under the one before: 240, 10, -220, then -220 - 230 = -450. Hatch
    // comes after GrowIt in the catalogue, yet takes the fourth place because GrowIt has no button
    // to leave room for.
    const std::vector<std::pair<std::string, float>> column{
        {"WoodCut", 240.0f}, {"SheepShave", 10.0f}, {"DropIt", -220.0f}, {"Hatch", -450.0f}};
    EXPECT_EQ(MenuButtons(), column) << "the three where they were, the fourth 230 under them";
    GameObject* hatch = Find("Hatch");
    EXPECT_EQ(hatch->transform().Find("Label")->gameObject().GetComponent<Text>()->text, "Hatch");
    EXPECT_EQ(hatch->transform().Find("Icon")->gameObject().GetComponent<Image>()->sprite, "icon_egg");
    EXPECT_EQ(Find("GrowIt"), nullptr);

    hatch->GetComponent<Button>()->Invoke();
    engine.Step();
    EXPECT_EQ(scene().name(), "Hatch");
}

TEST_F(FifthGameTest, ManyGamesStayApartOnTheScreenUnderTheTitle) {
    // With Hatch and the three buttons of the old games this makes eight. At the usual step of 230
    // the eighth would stand at 240 - 7 * 230 = -1370, far below the screen's lower edge at -960,
    // so the column has to close up.
    for (const char* name : {"Nest", "Coop", "Pond", "Hive"}) {
        RegisterGame({.scene = name, .menuButton = MenuButton{.label = name, .icon = "icon_egg"}});
    }
    RegisterGameScenes(engine);
    for (const char* name : {"Hatch", "Nest", "Coop", "Pond", "Hive"}) {
        AddFlowScene(name);
    }
    engine.LoadSceneNow("Menu");
    engine.Step();
    const auto buttons = MenuButtons();
    ASSERT_EQ(buttons.size(), 8u);
    EXPECT_EQ(buttons.front().second, 240.0f) << "the first stays under the title";
    // The half height of the screen less half a button: the furthest a button's centre may be from
    // the middle with its whole body still visible. A button 200 high gives 960 - 100 = 860, so
    // its centre may go down to -860.
    const float lowest = 960.0f - Find(buttons.back().first)->GetComponent<RectTransform>()->sizeDelta().y * 0.5f;
    EXPECT_GE(buttons.back().second, -lowest) << "the last stays on the screen";
    for (size_t i = 1; i < buttons.size(); ++i) {
        // The distance between two centres less one height is the free space between them, which
        // holds as long as neighbours are equally high. Centres 230 apart with buttons 200 high
        // leave exactly the 30 asked for.
        const float height = Find(buttons[i].first)->GetComponent<RectTransform>()->sizeDelta().y;
        EXPECT_GE(buttons[i - 1].second - buttons[i].second - height, 30.0f) << buttons[i].first << " keeps its gap";
    }
}

TEST_F(FifthGameTest, TheNextLevelCircleReachesItAfterTheLastGameAndLeadsBackToTheFirst) {
    // Built after the menu, as a new game is: the indices of the scenes before it stay.
    for (const char* name : {"WoodCut", "SheepShave", "DropIt", "GrowIt", "Menu", "Hatch"}) {
        AddFlowScene(name);
    }
    // Hatch, now the last, closes the circle to WoodCut, and GrowIt leads to Hatch instead. Menu
    // is no game in the circle, and a win there goes to the first game.
    const std::vector<std::pair<std::string, std::string>> nextOf{
        {"WoodCut", "SheepShave"}, {"DropIt", "GrowIt"}, {"GrowIt", "Hatch"}, {"Hatch", "WoodCut"}, {"Menu", "WoodCut"}};
    for (const auto& [from, to] : nextOf) {
        SCOPED_TRACE(from);
        engine.LoadSceneNow(from);
        WinAndGoOn();
        EXPECT_EQ(scene().name(), to);
    }
}

TEST_F(FifthGameTest, AGameOutOfTheCircleIsPassedByAndLeadsToTheFirst) {
    // The fixture has already registered Hatch, so this replaces that entry instead of adding a
    // second. GrowIt then skips it and wraps to WoodCut, and Hatch, having no place in the circle
    // to go on from, leads to the first game too.
    RegisterGame({.scene = "Hatch", .menuButton = std::nullopt, .inNextLevelCircle = false});
    EXPECT_EQ(NextGameInCircle("GrowIt"), "WoodCut");
    EXPECT_EQ(NextGameInCircle("Hatch"), "WoodCut");
    EXPECT_EQ(GameCatalogue().back().scene, "Hatch") << "registered again, it kept its place";
}

TEST_F(FifthGameTest, ItsSoundsFollowTheOtherGamesAndItsTunePlaysUnderItsScene) {
    EXPECT_EQ(GameSounds().back().name, "hatch-crack");
    EXPECT_EQ(GameSounds()[GameSounds().size() - 2].name, "basket-wrong") << "after the last game's rows";
    const SoundBank bank(GameSounds());
    // The bank numbers sounds by their row in the table, so the row added last has the highest
    // index, one less than the count.
    EXPECT_EQ(bank.Find("hatch-crack"), bank.Count() - 1);
    EXPECT_EQ(TuneOfScene("Hatch"), "hatch");
    EXPECT_EQ(GameTunes().back().name, "hatch");
    EXPECT_EQ(GameTunes().back().key, 7);
}

// The scopes put every table back: the game is gone, and the others are where they were.
TEST(FifthGameScopeTest, EndingTheRegistrationRemovesTheGameFromEveryTable) {
    // A copy, not a reference: the rows are compared after the live table has grown and shrunk
    // again.
    const std::vector<GameEntry> catalogueBefore = GameCatalogue();
    const size_t soundsBefore = GameSounds().size();
    const size_t tunesBefore = GameTunes().size();
    {
        const RegistryScope catalogue = KeepGameCatalogue();
        const RegistryScope sounds = KeepSoundTable();
        const RegistryScope tunes = KeepTunes();
        RegisterHatchContent();
        // Shows that Hatch really went in; without it the checks after the block would also pass
        // if the registration did nothing.
        ASSERT_EQ(GameCatalogue().size(), catalogueBefore.size() + 1);
    }
    // Must stop the test on a mismatch, because the loop below indexes the live table by the old
    // size.
    ASSERT_EQ(GameCatalogue().size(), catalogueBefore.size());
    for (size_t i = 0; i < catalogueBefore.size(); ++i) {
        EXPECT_EQ(GameCatalogue()[i].scene, catalogueBefore[i].scene);
    }
    EXPECT_EQ(GameSounds().size(), soundsBefore);
    EXPECT_EQ(GameTunes().size(), tunesBefore);
    EXPECT_EQ(TuneOfScene("Hatch"), "");
    EXPECT_EQ(NextGameInCircle("GrowIt"), "WoodCut");
}

}  // namespace
