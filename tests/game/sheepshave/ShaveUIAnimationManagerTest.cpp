/*
 * Builds a scene with two bars above their shown places, publishes OnStartGame and then OnFinish,
 * and reads the anchored positions during and after each slide. Each bar is described by a
 * MoveableRect, which holds the rectangle with its hidden and its shown place. The finish is
 * published after the first slide has ended, so the second one starts from the shown places.
 */
#include "core/events/EventAggregator.h"
#include "core/events/EventAggregatorCleaner.h"
#include "core/events/Events.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiObjects.h"
#include "game/sheepshave/ShaveUIAnimationManager.h"

#include <gtest/gtest.h>

namespace {

using EventAggregation::EventAggregator;

TEST(ShaveUIAnimationManagerTest, BothBarsSlideDownAtTheStartAndUpAtTheFinishInOneSecond) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("Slides", [](Scene& s) {
        s.CreateGameObject("Cleaner").AddComponent<EventAggregatorCleaner>();
        GameObject& canvas = Ui::CreateCanvas(s, "Canvas");
        auto panel = [&](const char* name, float x, float hiddenY, float shownY) {
            GameObject& g = Ui::CreateObject(s, name, canvas.transform());
            RectTransform& rect = *g.GetComponent<RectTransform>();
            rect.SetAnchoredPosition({x, hiddenY});
            // The end points have x at -999 and 999, far from the panels' own 10 and 20, so a
            // slide that also moved sideways would show in the final positions.
            return MoveableRect{rect, {-999.0f, hiddenY, 0.0f}, {999.0f, shownY, 0.0f}};
        };
        ShaveUIAnimationManager& slides = s.CreateGameObject("Slides").AddComponent<ShaveUIAnimationManager>();
        slides.stageBar = panel("StageBar", 10.0f, 200.0f, -150.0f);
        slides.progressBar = panel("WoolBar", 20.0f, 300.0f, -250.0f);
    });
    engine.LoadSceneNow("Slides");
    engine.Step();
    const ShaveUIAnimationManager& slides = *engine.scene().FindObjectOfType<ShaveUIAnimationManager>();
    // Reads the live rectangles anew on each call, so one lambda serves before, during and after a
    // slide.
    const auto places = [&] {
        return std::pair{slides.stageBar.rect->anchoredPosition(), slides.progressBar.rect->anchoredPosition()};
    };

    EventAggregator::Publish<OnStartGame>();
    engine.RunFor(0.5);
    EXPECT_GT(places().first.y, -150.0f) << "still on its way";
    engine.RunFor(0.5);
    engine.Step();
    EXPECT_EQ(places().first, (Vector2{10.0f, -150.0f})) << "only the height moves";
    EXPECT_EQ(places().second, (Vector2{20.0f, -250.0f}));

    EventAggregator::Publish<OnFinish>();
    engine.RunFor(1.0);
    engine.Step();
    EXPECT_EQ(places().first, (Vector2{10.0f, 200.0f}));
    EXPECT_EQ(places().second, (Vector2{20.0f, 300.0f}));
}

}  // namespace
