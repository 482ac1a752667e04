/*
 * Loads the real menu scene and checks what a player sees and can press there: the game buttons,
 * the gear, the coins and level, and the moving farm. The fixture sets the preferences and
 * registers the scenes, and a test calls Open() once the saved values it needs are in place.
 * Presses go through the engine's pointer input at a button's position on the canvas, so they also
 * cover its layout and hit area. The last test loads the fruit game instead, to read the label of
 * its next button.
 */
#include "TableCase.h"

#include "engine/animation/Animator.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/BuildOrder.h"
#include "game/settings/SettingsPanel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The real menu, as a returning player sees it.
class MenuSceneTest : public ::testing::Test {
protected:
    MenuSceneTest() {
        LogSinks::SetStderr(false);
        // Stored before a scene is loaded, so the menu starts with the consent question already
        // answered.
        PlayerPrefs::SetInt("AdConsent", 2);
        RegisterGameScenes(engine);
    }
    // Loads the scene afresh on each call, so a test can change the preferences and call it again
    // to see the new values. The step gives the new scene a frame to run before anything is read.
    void Open() {
        engine.LoadSceneNow("Menu");
        engine.Step();
    }
    GameObject* Find(const std::string& name) { return engine.scene().Find(name); }
    // Starts at the parent, so an object does not count as being under itself, and stops when the
    // top of the hierarchy has no parent left.
    static bool Under(const Transform& t, const Transform& root) {
        for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) {
            if (p == &root) {
                return true;
            }
        }
        return false;
    }
    void Tap(const std::string& name) {
        GameObject* g = Find(name);
        ASSERT_NE(g, nullptr) << name;
        // The rectangle's centre is passed on as the pointer's position unchanged, so the two use
        // the same coordinates. The button is held for one frame, and two more follow the release,
        // by which time a panel it opens or a scene it loads is there for the caller. A missing
        // button ends only this helper.
        const Vector2 at = g->GetComponent<RectTransform>()->GetCanvasRect().center();
        engine.input().PointerDown(at.x, at.y);
        engine.Step();
        engine.input().PointerUp();
        engine.StepFrames(2);
    }

    ScopedPlayerPrefs prefs;
    LogCapture log;
    Engine engine;
};

TEST_F(MenuSceneTest, ThreeGameButtonsEachWithItsOwnPictureAndColourAndAGearForTheSettings) {
    Open();
    std::set<std::string> buttons;
    // Only buttons below the main panel count, which leaves out those of other panels in the
    // scene. The set holds names, so two buttons of the same name would appear as one.
    for (const Button* b : engine.scene().FindObjectsOfType<Button>()) {
        if (Under(b->transform(), Find("MainMenuPanel")->transform())) {
            buttons.insert(b->gameObject().name);
        }
    }
    EXPECT_EQ(buttons, (std::set<std::string>{"WoodCut", "SheepShave", "DropIt", "SettingsButton"}));

    std::set<std::string> pictures;
    std::set<float> colours;
    for (const char* game : {"WoodCut", "SheepShave", "DropIt"}) {
        GameObject* button = Find(game);
        EXPECT_TRUE(button->GetComponent<Image>()->sprite.empty()) << game << " is one of the wide game buttons";
        // Folds red and blue into one number so that a set can count the colours: red 0.2 and blue
        // 0.5 give 1.9. Green is left out, so buttons that differ only in green count as the same
        // colour and fail the check for three.
        colours.insert(button->GetComponent<Image>()->color.r * 7.0f + button->GetComponent<Image>()->color.b);
        const Transform* icon = button->transform().Find("Icon");
        ASSERT_NE(icon, nullptr) << game;
        pictures.insert(icon->gameObject().GetComponent<Image>()->sprite);
    }
    EXPECT_EQ(pictures.size(), 3u);
    EXPECT_EQ(colours.size(), 3u);
    const Image* gear = Find("SettingsButton")->GetComponent<Image>();
    EXPECT_EQ(gear->sprite, "icon_settings") << "a gear, not a game's button";
    EXPECT_LT(Find("SettingsButton")->GetComponent<RectTransform>()->GetCanvasRect().width,
              Find("WoodCut")->GetComponent<RectTransform>()->GetCanvasRect().width / 3.0f);

    Tap("SettingsButton");
    EXPECT_TRUE(engine.scene().FindObjectsOfType<SettingsPanel>().front()->isOpen());
}

// The games register their own buttons; the menu stacks them as it always did.
TEST_F(MenuSceneTest, TheGameButtonsStandInTheirColumnWithTheirLabelsAndPictures) {
    Open();
    const struct {
        const char* button;
        float y;
        const char* label;
        const char* icon;
    } column[] = {{"WoodCut", 240.0f, "Wood Cut", "icon_axe"},
                  {"SheepShave", 10.0f, "Sheep Shave", "icon_sheep"},
                  {"DropIt", -220.0f, "Drop It", "icon_fruit"}};
    for (const auto& c : column) {
        GameObject* button = Find(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_EQ(button->GetComponent<RectTransform>()->anchoredPosition().y, c.y) << c.button;
        EXPECT_EQ(button->transform().Find("Label")->gameObject().GetComponent<Text>()->text, c.label);
        EXPECT_EQ(button->transform().Find("Icon")->gameObject().GetComponent<Image>()->sprite, c.icon);
    }
}

// In the case lists the inner braces fill the TableCase base, and the two strings after them fill
// these fields in order. The button and the scene have equal names in each case here but are
// separate values: one is tapped, the other is expected to be loaded.
struct MenuGameCase : TableCase {
    const char* button;
    const char* scene;
};

// MenuSceneTest is a plain fixture, so the parameter is mixed in through WithParamInterface, and
// the plain tests keep using the same fixture without one.
class MenuButtonTest : public MenuSceneTest, public ::testing::WithParamInterface<MenuGameCase> {};

TEST_P(MenuButtonTest, EachGameButtonOpensItsGame) {
    Open();
    Tap(GetParam().button);
    EXPECT_EQ(engine.scene().name(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Games, MenuButtonTest,
                         ::testing::Values(MenuGameCase{{"wood cutting"}, "WoodCut", "WoodCut"},
                                           MenuGameCase{{"sheep shearing"}, "SheepShave", "SheepShave"},
                                           MenuGameCase{{"fruit throwing"}, "DropIt", "DropIt"}),
                         CaseNames());

TEST_F(MenuSceneTest, TheCoinsAndTheLevelReachedAreShown) {
    // The half coin shows that the fraction is cut off: rounding 157.5 to the nearest whole number
    // would give 158.
    PlayerPrefs::SetFloat("Money", 157.5f);
    PlayerPrefs::SetInt("currentLevel", 4);
    Open();
    EXPECT_EQ(Find("MoneyText")->GetComponent<Text>()->text, "157");
    EXPECT_EQ(Find("LevelText")->GetComponent<Text>()->text, "Level 4");

    // The keys are deleted, not set to 0, because an absent level has to read as 1.
    PlayerPrefs::DeleteKey("Money");
    PlayerPrefs::DeleteKey("currentLevel");
    Open();
    EXPECT_EQ(Find("MoneyText")->GetComponent<Text>()->text, "0");
    EXPECT_EQ(Find("LevelText")->GetComponent<Text>()->text, "Level 1") << "a new player";
}

TEST_F(MenuSceneTest, TheFarmBehindTheMenuIsAlive) {
    Open();
    const std::vector<std::string> living{"FarmTree", "FarmSheep", "FruitPost", "Crops", "Cloud1"};
    std::vector<std::string> before;
    // Turns an object's pose into text that can be compared later: the height and two angles of
    // each direct child, then the object's own x for one that drifts as a whole. Movement deeper
    // in the hierarchy, or along another axis, does not show.
    const auto pose = [&](const std::string& name) {
        std::string out;
        GameObject* g = Find(name);
        EXPECT_NE(g, nullptr) << name;
        EXPECT_NE(g->GetComponent<Animator>(), nullptr) << name;
        for (const Transform* t : g->transform().children()) {
            const Vector3 p = t->localPosition();
            const Vector3 e = t->localEulerAngles();
            out += std::to_string(p.y) + std::to_string(e.z) + std::to_string(e.y);
        }
        const Vector3 p = g->transform().localPosition();
        return out + std::to_string(p.x);
    };
    for (const std::string& name : living) {
        before.push_back(pose(name));
    }
    // Long enough for each animation to leave its first pose. One whose cycle returned to its
    // start after exactly 0.7 s would be reported as standing still.
    engine.RunFor(0.7);
    for (size_t i = 0; i < living.size(); ++i) {
        EXPECT_NE(pose(living[i]), before[i]) << living[i] << " stands still";
    }
}

// The fruit game's win leads on to the vegetable game, which has no menu button: Next says so.
TEST_F(MenuSceneTest, TheFruitGamesNextButtonSaysWhereItGoes) {
    engine.LoadSceneNow("DropIt");
    // The win panel is built inactive: its labels are looked up among the inactive too.
    const std::vector<Text*> texts = engine.scene().FindObjectsOfType<Text>(true);
    // Without this flag the test would pass if the button, or the text directly under it, were
    // renamed or gone.
    bool found = false;
    for (const Text* t : texts) {
        const Transform* parent = t->transform().parent();
        if (parent != nullptr && parent->gameObject().name == "NextButton") {
            EXPECT_EQ(t->text, "Next: Grow It");
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

}  // namespace
