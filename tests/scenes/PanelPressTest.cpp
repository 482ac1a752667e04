#include "game/ads/AdConsent.h"
#include "core/events/Events.h"
#include "game/levelflow/LevelFlowFixture.h"
#include "game/levelflow/PlayerManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "scenes/BuildOrder.h"
#include "game/woodcut/PlayerCutter.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// What game code saw of the pointer, over every scene the probe was put in.
struct PointerSeen {
    int downs = 0;
    int helds = 0;
    int ups = 0;
};

// Reads the pointer the way every game does, in its frame update.
class PointerProbe : public Component {
public:
    void Update() override {
        seen->downs += Input::GetMouseButtonDown(0) ? 1 : 0;
        seen->helds += Input::GetMouseButton(0) ? 1 : 0;
        seen->ups += Input::GetMouseButtonUp(0) ? 1 : 0;
    }
    PointerSeen* seen = nullptr;
};

// How the scene stands when its button is tapped.
enum class When {
    ConsentAsked,  // first start: the question is up, the level waits
    AskedAgain,    // the question asked again in the middle of the level ("Ad choices")
    JustStarted,   // the level has just started; the main menu panel is still sliding away
    Won,           // the win panel has slid in
    Lost,          // the lose panel has slid in
};

struct PanelCase {
    std::string name;
    std::string scene;
    When when;
    std::string button;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const ::testing::TestParamInfo<PanelCase>& info) { return info.param.name; }

class PanelPressTest : public LevelFlowFixture, public ::testing::WithParamInterface<PanelCase> {
protected:
    PanelPressTest() { RegisterGameScenes(engine); }

    void Prepare(const PanelCase& c) {
        if (c.when == When::ConsentAsked) {
            PlayerPrefs::DeleteKey(ConsentKey);
        }
        engine.LoadSceneNow(c.scene);
        engine.Step();
        scene().CreateGameObject("PointerProbe").AddComponent<PointerProbe>().seen = &seen;
        switch (c.when) {
            case When::ConsentAsked:
                engine.Step();
                break;
            case When::JustStarted:
                ASSERT_TRUE(RunUntil([this] { return Started(); }, 3.0));
                break;
            case When::AskedAgain:
                ASSERT_TRUE(RunUntil([this] { return Started(); }, 3.0));
                Run(1.0);
                ASSERT_TRUE(OpenConsentDialog(scene()));
                engine.Step();
                break;
            case When::Won:
            case When::Lost:
                ASSERT_TRUE(RunUntil([this] { return Started(); }, 3.0));
                PressKey(c.when == When::Won ? KeyCode::A : KeyCode::S);
                Run(1.0);  // the panel's slide
                break;
        }
    }

    bool Started() {
        const PlayerManager* player = scene().FindObjectOfType<PlayerManager>();
        return player != nullptr && player->isGameStarted;
    }

    // A player's tap on the middle of the button, which must be the one a press there reaches.
    void TapButton(const std::string& name) {
        GameObject* g = Find(name);
        ASSERT_NE(g, nullptr) << name << " is not on screen";
        const Vector2 at = g->GetComponent<RectTransform>()->GetCanvasRect().center();
        ASSERT_EQ(scene().ui().ButtonAt(at), g->GetComponent<Button>()) << name << " is covered";
        engine.input().PointerDown(at.x, at.y);
        engine.Step();
        engine.input().PointerUp();
        engine.Step();
    }

    // Tufts still on the sheep (none outside the sheep game).
    int WoolLeft() {
        int tufts = 0;
        for (GameObject* root : scene().RootObjects()) {
            if (root->name == "Sheep") {
                tufts += root->transform().childCount();
            }
        }
        return tufts;
    }

    PointerSeen seen;
};

TEST_P(PanelPressTest, TapDoesWhatTheButtonSaysAndNothingInTheGame) {
    const PanelCase& c = GetParam();
    Prepare(c);
    if (HasFatalFailure()) {
        return;
    }
    const Ref<GameObject> sceneMarker = Find("GameManager");
    PlayerCutter* cutter = scene().FindObjectOfType<PlayerCutter>();
    const bool cutterReady = cutter != nullptr && cutter->IsAttackAllowed();
    const int wool = WoolLeft();
    PublishCounter<OnThrowFruit> throws;
    throws.Listen();
    log.Clear();

    TapButton(c.button);
    if (HasFatalFailure()) {
        return;
    }

    // The button's own effect.
    if (c.button == "PersonalizedAdsButton" || c.button == "NonPersonalizedAdsButton") {
        EXPECT_EQ(PlayerPrefs::GetInt(ConsentKey), c.button == "PersonalizedAdsButton" ? 1 : 2);
        EXPECT_EQ(Find("AdConsentPanel"), nullptr) << "the question goes once answered";
        if (c.when == When::ConsentAsked) {
            EXPECT_TRUE(RunUntil([this] { return Started(); }, 3.0)) << "the level starts after the answer";
        }
    } else if (c.button == "PowerUpgradeButton") {
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Power"), 48.0f);
    } else if (c.button == "BonusUpgradeButton") {
        EXPECT_GT(PlayerPrefs::GetFloat("Bonus"), 0.1f + 1e-6f);
    } else if (c.button == "NextButton") {
        EXPECT_FALSE(sceneMarker) << "a new scene is loaded";
        EXPECT_NE(scene().name(), c.scene);
    } else if (c.button == "RestartButton") {
        EXPECT_FALSE(sceneMarker) << "the scene is loaded again";
        EXPECT_EQ(scene().name(), c.scene);
    }

    // Nothing in the game: no reader of the pointer saw the tap, so no swing, throw, drag or
    // shearing.
    EXPECT_EQ(seen.downs, 0);
    EXPECT_EQ(seen.helds, 0);
    EXPECT_EQ(seen.ups, 0);
    if (cutterReady && sceneMarker) {
        EXPECT_TRUE(cutter->IsAttackAllowed()) << "the cutter swung";
    }
    EXPECT_EQ(throws.count, 0) << "a fruit was thrown";
    if (sceneMarker) {
        engine.StepFrames(5);
        EXPECT_EQ(WoolLeft(), wool) << "wool was shorn where the button is";
    }
    EXPECT_EQ(log.Count("<color=red>MouseDown</color>"), 0) << "a vegetable was picked up";
}

std::vector<PanelCase> Cases() {
    std::vector<PanelCase> cases;
    for (const std::string scene : {"WoodCut", "SheepShave", "DropIt", "GrowIt"}) {
        cases.push_back({scene + "_ConsentYes", scene, When::ConsentAsked, "PersonalizedAdsButton"});
        cases.push_back({scene + "_ConsentNo", scene, When::ConsentAsked, "NonPersonalizedAdsButton"});
        cases.push_back({scene + "_AdChoicesYes", scene, When::AskedAgain, "PersonalizedAdsButton"});
        cases.push_back({scene + "_WinNext", scene, When::Won, "NextButton"});
        cases.push_back({scene + "_WinRestart", scene, When::Won, "RestartButton"});
        cases.push_back({scene + "_LoseRestart", scene, When::Lost, "RestartButton"});
    }
    cases.push_back({"WoodCut_PowerUpgrade", "WoodCut", When::JustStarted, "PowerUpgradeButton"});
    cases.push_back({"WoodCut_BonusUpgrade", "WoodCut", When::JustStarted, "BonusUpgradeButton"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Scenes, PanelPressTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
