#include "bots/WoodCutBot.h"
#include "game/levelflow/UIManager.h"
#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/camera/Camera.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scenes/BuildOrder.h"
#include "game/woodcut/DamageText.h"
#include "game/woodcut/GameConstants.h"
#include "game/woodcut/LogReveal.h"
#include "game/woodcut/PlayerAxe.h"
#include "game/woodcut/WoodDisk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {
namespace Keys = GameConstants::WoodCut::Constants;

constexpr float CanvasWidth = 1080.0f;
constexpr float CanvasHeight = 1920.0f;

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

bool OnScreen(const Rect& r) {
    return r.xMin() >= 0.0f && r.xMax() <= CanvasWidth && r.yMin() >= 0.0f && r.yMax() <= CanvasHeight;
}

// The real wood-cut scene as a player sees it, played by the bot until the test stops it.
class WoodCutSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        Random::InitState(3);
        RegisterGameScenes(engine);
        // An answered consent question, so the level starts at once.
        PlayerPrefs::SetInt("AdConsent", 2);
        bot = MakeWoodCutBot();
        engine.AddFrameStartHook([this] {
            if (botPlays) {
                bot->Think(engine, engine.input());
            }
        });
        engine.LoadSceneNow("WoodCut");
        engine.Step();
    }

    Scene& scene() { return engine.scene(); }
    Rect CanvasRect(const char* name) { return scene().Find(name)->GetComponent<RectTransform>()->GetCanvasRect(); }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine.time().time + seconds;
        while (engine.time().time < end) {
            engine.Step();
            if (done()) {
                return true;
            }
        }
        return false;
    }
    bool InDiskPhase() {
        const PlayerAxe* axe = scene().FindObjectOfType<PlayerAxe>();
        return axe != nullptr && axe->TreeIsChopped();
    }
    void Tap(const Vector2& at) {
        engine.input().PointerDown(at.x, at.y);
        engine.Step();
        engine.input().PointerUp();
        engine.Step();
    }

    ScopedPlayerPrefs prefs;
    LogCapture log;
    Engine engine;
    std::unique_ptr<Bot> bot;
    bool botPlays = true;
};

// The pieces' solid boxes, the trunk as the physics has it.
std::vector<Bounds> TrunkPieces(Scene& scene) {
    std::vector<Bounds> pieces;
    for (WoodDisk* disk : scene.FindObjectsOfType<WoodDisk>(true)) {
        for (Transform* piece : disk->transform().children()) {
            if (const Collider* solid = piece->gameObject().GetComponent<Collider>()) {
                pieces.push_back(solid->bounds());
            }
        }
    }
    return pieces;
}
}  // namespace

TEST_F(WoodCutSceneTest, TheLogShowsOnlyOnceTheTreeFallsAndThenSpansThePortraitScreen) {
    const LogReveal* reveal = scene().FindObjectOfType<LogReveal>();
    ASSERT_NE(reveal, nullptr);
    ASSERT_FALSE(reveal->pictures.empty());
    for (const Ref<GameObject>& picture : reveal->pictures) {
        EXPECT_FALSE(picture->activeInHierarchy()) << picture->name << " lies in front of the standing tree";
    }
    ASSERT_TRUE(RunUntil([&] { return InDiskPhase(); }, 30.0));
    // It comes while the tree is on its way down, and has landed by the time the fallen tree
    // is taken away (1 s after the fall began).
    engine.RunFor(0.3);
    EXPECT_FALSE(reveal->IsShown()) << "the tree has only begun to fall";
    engine.RunFor(0.7);
    EXPECT_TRUE(reveal->IsShown());
    for (const Ref<GameObject>& picture : reveal->pictures) {
        EXPECT_TRUE(picture->activeInHierarchy());
        EXPECT_EQ(picture->transform().localPosition(), Vector3::zero()) << picture->name << " has landed";
    }

    // Once the camera has come round: the whole trunk on screen, nearly from edge to edge.
    engine.RunFor(0.5);
    const Camera& camera = *Camera::main();
    float left = CanvasWidth;
    float right = 0.0f;
    float low = CanvasHeight;
    float high = 0.0f;
    for (const Bounds& piece : TrunkPieces(scene())) {
        for (const float x : {piece.min().x, piece.max().x}) {
            for (const float y : {piece.min().y, piece.max().y}) {
                const Vector3 at = camera.WorldToScreenPoint({x, y, piece.min().z});
                left = std::min(left, at.x);
                right = std::max(right, at.x);
                low = std::min(low, at.y);
                high = std::max(high, at.y);
            }
        }
    }
    EXPECT_GE(left, 0.0f);
    EXPECT_LE(right, CanvasWidth);
    EXPECT_GT(right - left, 0.9f * CanvasWidth) << "the log spans " << right - left << " of " << CanvasWidth;
    // Near the middle of the screen, with the count of disks below it and clear of it.
    EXPECT_GT(low, 0.3f * CanvasHeight);
    EXPECT_LT(high, 0.7f * CanvasHeight);
    const Rect stages = CanvasRect("StagePanel");
    EXPECT_TRUE(OnScreen(stages));
    EXPECT_LT(stages.yMax(), low);
}

TEST_F(WoodCutSceneTest, TheCutterLowersHisAxeForTheDiskPhase) {
    const Transform& axe = scene().Find("PlayerCutter")->transform().Find("Arm")->Find("Axe")->transform();
    EXPECT_GT(axe.position().y, 2.0f) << "raised, ready to swing";
    ASSERT_TRUE(RunUntil([&] { return InDiskPhase(); }, 30.0));
    engine.RunFor(1.6);
    EXPECT_LT(axe.position().y, 0.6f) << "the axe rests by his feet while the disk axe works";
    engine.RunFor(3.0);
    EXPECT_LT(axe.position().y, 0.6f) << "and stays there";
}

TEST_F(WoodCutSceneTest, QuickHitsPopUpDamageNumbersThatNeverCoverEachOther) {
    int framesWithTwo = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            std::vector<Rect> shown;
            for (const DamageText* popUp : scene().FindObjectsOfType<DamageText>()) {
                shown.push_back(popUp->GetComponent<RectTransform>()->GetCanvasRect());
            }
            framesWithTwo += shown.size() >= 2 ? 1 : 0;
            for (size_t i = 0; i < shown.size(); ++i) {
                for (size_t j = i + 1; j < shown.size(); ++j) {
                    EXPECT_FALSE(Overlap(shown[i], shown[j])) << "at " << engine.time().time << " s";
                }
            }
            return InDiskPhase();
        },
        30.0));
    EXPECT_GT(framesWithTwo, 10) << "the hits came quickly enough to show two numbers at once";
}

TEST_F(WoodCutSceneTest, TheUpgradeStripStaysUsableBelowTheBarThenComesBackBetweenLevels) {
    botPlays = false;
    const auto strip = [&] { return CanvasRect("UpgradePanel"); };
    for (const double at : {0.0, 1.6, 3.5}) {
        engine.RunFor(at - engine.time().time);
        EXPECT_TRUE(OnScreen(strip())) << "at " << at << " s";
        EXPECT_FALSE(Overlap(strip(), CanvasRect("ForceIndicator"))) << "at " << at << " s";
        EXPECT_FALSE(Overlap(strip(), CanvasRect("TreeHealthIndicator"))) << "at " << at << " s";
    }

    // Long after the main menu has gone, in the tree phase: the button works and the bar stays
    // even about its marked middle.
    Tap(CanvasRect("PowerUpgradeButton").center());
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::PrefsPower), 48.0f);
    const Slider& bar = *scene().Find("AttackBar")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(bar.maxValue(), 48.0f);
    EXPECT_FLOAT_EQ(bar.minValue(), -48.0f) << "an upgrade leaves the bar lopsided";
    const Rect slider = CanvasRect("AttackBar");
    EXPECT_FLOAT_EQ(CanvasRect("SweetSpot").center().x, slider.center().x) << "the marked middle is where 0 is";

    // The disk phase has the screen to itself.
    botPlays = true;
    ASSERT_TRUE(RunUntil([&] { return InDiskPhase(); }, 30.0));
    engine.RunFor(1.2);
    EXPECT_LE(strip().yMax(), 0.0f) << "out of view below the screen";

    // Won: back beside the win panel, and usable over its shade.
    const Ref<GameObject> winPanel = scene().FindObjectOfType<UIManager>()->winPanel;
    ASSERT_TRUE(RunUntil([&] { return winPanel->activeInHierarchy(); }, 120.0));
    botPlays = false;
    engine.RunFor(1.0);
    EXPECT_TRUE(OnScreen(strip()));
    EXPECT_FALSE(Overlap(strip(), CanvasRect("NextButton")));
    EXPECT_FALSE(Overlap(strip(), CanvasRect("RestartButton")));
    Tap(CanvasRect("BonusUpgradeButton").center());
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::PrefsBonus), 0.4f);
}

// The force arrow turns as far for a strong cutter as for a new one: at the bar's ends, 72
// degrees to either side, never round and round.
TEST_F(WoodCutSceneTest, TheForceArrowSwingsTheSameAtAnyStoredPower) {
    botPlays = false;
    for (const float power : {40.0f, 2.5e9f, 1e12f, 3.4e38f}) {
        PlayerPrefs::SetFloat(Keys::PrefsPower, power);
        engine.LoadSceneNow("WoodCut");
        float widest = 0.0f;
        const Transform& arrow = scene().Find("ArrowContainer")->transform();
        for (int frame = 0; frame < 240; ++frame) {
            engine.Step();
            float z = arrow.localEulerAngles().z;
            z = z > 180.0f ? z - 360.0f : z;
            widest = std::max(widest, std::fabs(z));
        }
        EXPECT_NEAR(widest, 72.0f, 1.0f) << "power " << power;
    }
}
