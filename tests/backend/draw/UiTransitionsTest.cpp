// The drawn transitions: a scene comes up out of the dark, a panel pops in with a little
// overshoot and pops out after it is gone, all on the clock the picture is given; and the game
// under them runs on exactly as without them.

#ifdef HOMESTEAD_HAVE_WINDOW

#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShowEase.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiObjects.h"
#include "backend/draw/FontAtlas.h"
#include "backend/draw/UiPainter.h"
#include "backend/draw/UiTransitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {
// Counts the game's frames, so a test sees whether any stood still.
class FrameCounter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class UiTransitionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        std::string error;
        font = FontAtlas::LoadDefault(error);
        ASSERT_TRUE(font) << error;
        painter = std::make_unique<UiPainter>(*font);
        engine.AddScene("T", [](Scene& s) {
            s.CreateGameObject("Counter").AddComponent<FrameCounter>();
            GameObject& canvas = Ui::CreateCanvas(s, "Canvas");
            GameObject& panel = Ui::CreateAnchored(s, "Panel", canvas.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                                   {400.0f, 200.0f});
            panel.AddComponent<ShowEase>().kind = EaseKind::Pop;
            GameObject& card = Ui::CreateAnchored(s, "Card", panel.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                                  {400.0f, 200.0f});
            card.AddComponent<Image>().color = Color{0.2f, 0.4f, 0.8f, 1.0f};
            panel.SetActive(false);
        });
        engine.LoadSceneNow("T");
    }

    // One picture at `seconds` of the clock: the geometry as the window would draw it.
    const UiGeometry& Picture(double seconds) {
        transitions.SetClock(seconds, engine.SceneLoadCount());
        CollectUiDrawList(engine.scene(), items);
        painter->Paint(items, 1.0f, geometry, nullptr, &starts);
        transitions.Apply(items, starts, geometry);
        return geometry;
    }
    // The card's quad: its half width and opacity (the first quad of the picture).
    static float HalfWidth(const UiGeometry& g) {
        float low = g.vertices[0].position[0];
        float high = low;
        for (size_t v = 1; v < 4; ++v) {
            low = std::min(low, g.vertices[v].position[0]);
            high = std::max(high, g.vertices[v].position[0]);
        }
        return (high - low) * 0.5f;
    }
    static float Opacity(const UiGeometry& g) { return g.vertices[0].color[3]; }
    // The scene fade: the last quad when it is laid over everything.
    static float Cover(const UiGeometry& g) {
        if (g.vertices.empty()) {
            return 0.0f;  // nothing drawn at all, so nothing laid over it
        }
        const UiVertex& v = g.vertices.back();
        return v.halfSize[0] >= 539.0f ? v.color[3] : 0.0f;
    }
    GameObject& Panel() { return engine.scene().FindObjectsOfType<ShowEase>(true).front()->gameObject(); }

    Engine engine;
    std::unique_ptr<FontAtlas> font;
    std::unique_ptr<UiPainter> painter;
    UiTransitions transitions;
    std::vector<UiDrawItem> items;
    std::vector<size_t> starts;
    UiGeometry geometry;
};

TEST_F(UiTransitionsTest, TheCurvesOvershootALittleAndSettle) {
    EXPECT_LT(UiTransitions::InScale(0.0f), 0.9f);
    EXPECT_FLOAT_EQ(UiTransitions::InScale(1.0f), 1.0f);
    float peak = 0.0f;
    for (float p = 0.0f; p <= 1.0f; p += 0.01f) {
        peak = std::max(peak, UiTransitions::InScale(p));
    }
    EXPECT_GT(peak, 1.01f) << "a little past its size";
    EXPECT_LT(peak, 1.06f) << "only a little";
    EXPECT_FLOAT_EQ(UiTransitions::OutScale(0.0f), 1.0f);
    EXPECT_LT(UiTransitions::OutScale(1.0f), 0.9f);
    EXPECT_FLOAT_EQ(UiTransitions::SceneCover(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(UiTransitions::SceneCover(1.0f), 0.0f);
}

TEST_F(UiTransitionsTest, ASceneComesUpOutOfTheDarkInAThirdOfASecond) {
    engine.Step();
    EXPECT_FLOAT_EQ(Cover(Picture(10.0)), 1.0f) << "its first picture is covered";
    const float half = Cover(Picture(10.15));
    EXPECT_GT(half, 0.1f);
    EXPECT_LT(half, 0.9f);
    EXPECT_EQ(Cover(Picture(10.31)), 0.0f);
    engine.LoadSceneNow("T");
    engine.Step();
    EXPECT_FLOAT_EQ(Cover(Picture(20.0)), 1.0f) << "and so does every scene after it";
}

TEST_F(UiTransitionsTest, APanelPopsInAndOutOnTheClockWhileTheGameStandsPaused) {
    engine.pauseAllowed = true;
    engine.Step();
    Picture(0.0);
    Picture(1.0);  // the scene's fade is over
    GameObject* panel = &Panel();
    engine.SetPaused(true);
    const double gameTime = engine.time().time;
    panel->SetActive(true);
    engine.Step();
    EXPECT_EQ(Opacity(Picture(2.0)), 0.0f) << "its first picture: not yet there";
    float widest = 0.0f;
    for (double t = 2.0; t <= 2.4; t += 0.02) {
        engine.Step();  // paused: the game stands still, the pictures go on
        widest = std::max(widest, HalfWidth(Picture(t)));
    }
    EXPECT_GT(widest, 200.5f) << "overshoots its 200 half width";
    EXPECT_FLOAT_EQ(HalfWidth(Picture(2.5)), 200.0f);
    EXPECT_FLOAT_EQ(Opacity(Picture(2.5)), 1.0f);
    EXPECT_EQ(engine.time().time, gameTime) << "the pause held the game, the ease did not need it";

    panel->SetActive(false);
    const UiGeometry& leaving = Picture(2.6);
    ASSERT_FALSE(leaving.vertices.empty()) << "drawn on its way out";
    EXPECT_LT(HalfWidth(leaving), 200.0f + 1e-3f);
    const UiGeometry& later = Picture(2.7);
    ASSERT_FALSE(later.vertices.empty());
    EXPECT_LT(Opacity(later), 1.0f);
    EXPECT_TRUE(Picture(2.85).vertices.empty()) << "gone after a fifth of a second";
}

// The transitions only read the scene: a run drawn with them every frame is frame for frame the
// run without them (its frame updates, its time).
TEST_F(UiTransitionsTest, TheyNeverHoldGameTime) {
    const FrameCounter& counter = *engine.scene().FindObjectsOfType<FrameCounter>().front();
    Panel().SetActive(true);
    for (int frame = 1; frame <= 30; ++frame) {
        engine.Step();
        Picture(frame / 60.0);  // mid-fade and mid-pop all along
        EXPECT_EQ(counter.updates, frame);
    }
    EXPECT_NEAR(engine.time().time, 30 / 60.0, 1e-9);
}
}  // namespace

#endif
