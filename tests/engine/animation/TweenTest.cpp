/*
 * Checks tweens by stepping whole frames and comparing the target's transform with the value the
 * ease gives for that share of the duration. A tween moves for the first time in the frame after
 * it is made, so 1 s ends on the 60th frame. End values are mostly compared exactly, since a
 * finished tween must land on its end and not near it. The handles are kept past completion, a
 * destroyed target and a scene change, and must then read as inactive.
 */
#include "AnimationTestScene.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TweenPool.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {
class TweenTest : public AnimationTestScene {
protected:
    Transform& MakeObject(const char* name = "Thing") { return scene().CreateGameObject(name).transform(); }
};
}  // namespace

TEST_F(TweenTest, EasedTweensStartAtTheStartValueAndLandExactlyOnTheEndAtTheirDuration) {
    struct Case {
        Ease ease;
        float atHalf;  // share of the way at half the duration
    };
    // OutQuad gives 1 - 0.5 * 0.5 = 0.75 at half time. OutBack is above 1 because it overshoots: x
    // passes 11 and reaches about 11.88 before it comes back.
    const Case cases[] = {
        {Ease::Linear, 0.5f},     {Ease::OutQuad, 0.75f},      {Ease::InQuad, 0.25f},
        {Ease::InOutCubic, 0.5f}, {Ease::OutBack, 1.0876975f}, {Ease::InOutSine, 0.5f},
        {Ease::OutExpo, 0.96875f}, {Ease::OutBounce, 0.765625f}, {Ease::InOutElastic, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EaseName(c.ease));
        EXPECT_FLOAT_EQ(ApplyEase(c.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(ApplyEase(c.ease, 1.0f), 1.0f);

        Transform& t = MakeObject();
        t.SetPosition({1.0f, 2.0f, 3.0f});
        int completed = 0;
        Tweens::Move(t, {11.0f, 2.0f, -7.0f}, 1.0f).SetEase(c.ease).OnComplete([&completed] { ++completed; });
        Frames(1);  // frame 1 of 60
        EXPECT_NE(t.position().x, 11.0f);
        Frames(29);
        EXPECT_NEAR(t.position().x, 1.0f + 10.0f * c.atHalf, 1e-3f);
        // This makes 59 frames in all, one short of the full second, so OnComplete must not have
        // run yet.
        Frames(29);
        EXPECT_EQ(completed, 0) << "not before its duration";
        Frames(1);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(t.position().x, 11.0f);
        EXPECT_EQ(t.position().z, -7.0f);
        scene().Destroy(t.gameObject());
        Frames(1);
    }
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, OnCompleteRunsOnceAndTheHandleThenReadsInactive) {
    Transform& t = MakeObject();
    int completed = 0;
    float seen = -1.0f;
    const TweenHandle move = Tweens::Scale(t, 0.6f, 0.25f).OnComplete([&completed] { ++completed; });
    const TweenHandle value = Tweens::Float(t, 0.0f, 8.0f, 0.5f, [&seen](float v) { seen = v; }).SetEase(Ease::Linear);
    EXPECT_TRUE(move.IsActive());
    Frames(15);
    EXPECT_EQ(t.localScale(), (Vector3{0.6f, 0.6f, 0.6f}));
    // 15 frames are the whole of the 0.25 s scale but half of the 0.5 s float, so the linear value
    // stands at 4 of 8.
    EXPECT_NEAR(seen, 4.0f, 1e-4f);
    Frames(60);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(seen, 8.0f);
    // The argument asks for completion, so a handle that still reached its tween would run
    // OnComplete a second time.
    move.Kill(true);  // a stale handle does nothing
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweenSilently) {
    Transform& t = MakeObject();
    int completed = 0;
    const TweenHandle h = Tweens::LocalMove(t, {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&completed] { ++completed; });
    Frames(10);
    LogCapture log;
    scene().Destroy(t.gameObject());
    // 120 frames go well past the 60 the tween would have taken, so a callback that was merely
    // late would be caught.
    Frames(120);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    EXPECT_EQ(scene().animation().tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, YoyoLoopBobsBetweenBothEndsForEver) {
    Transform& hint = MakeObject("Pointer");
    int completed = 0;
    Tweens::LocalMove(hint, {0.0f, 1.0f, 0.0f}, 0.75f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .OnComplete([&completed] { ++completed; });
    const float expected[] = {1.0f, 0.0f, 1.0f, 0.0f};
    for (const float end : expected) {
        Frames(45);
        EXPECT_EQ(hint.localPosition().y, end);
    }
    Frames(22);
    // Four passes of 45 frames have ended at 0, so 22 frames into the fifth the hint is 22/45 of
    // the way up again.
    EXPECT_NEAR(hint.localPosition().y, 22.0f / 45.0f, 1e-4f);
    EXPECT_EQ(completed, 0);

    Transform& twice = MakeObject("Twice");
    Tweens::LocalMove(twice, {0.0f, 2.0f, 0.0f}, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&completed] { ++completed; });
    Frames(60);
    EXPECT_EQ(twice.localPosition().y, 0.0f) << "two passes end back at the start";
    // The endless tween adds nothing to the shared counter, so the 1 comes from the two-pass
    // tween, once for both passes.
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TweenMadeAsAWaitEndsStartsWhereThePreviousTweenLanded) {
    // The detector's pulse: up to 0.6 over 0.25 s, wait 0.25 s, down to 0.5 over 0.25 s.
    struct Detector : Component {
        Routine Pulse() {
            Tweens::Scale(transform(), 0.6f, 0.25f);
            co_await WaitForSeconds{0.25f};
            atWaitEnd = transform().localScale().x;
            Tweens::Scale(transform(), 0.5f, 0.25f);
        }
        float atWaitEnd = 0.0f;
    };
    Transform& t = MakeObject("Detector");
    t.SetLocalScale({0.5f, 0.5f, 0.5f});
    Detector& d = t.gameObject().AddComponent<Detector>();
    Frames(2);
    d.StartRoutine(d.Pulse());
    Frames(15);
    EXPECT_LT(d.atWaitEnd, 0.6f) << "the routine resumes before the tweens of its frame";
    // In this frame the routine makes the second tween first, and then the first tween lands on
    // 0.6. The second takes its start value only after that.
    EXPECT_EQ(t.localScale().x, 0.6f);
    Frames(1);
    // One of 15 frames with OutQuad: 1 - (14/15)^2 is about 0.129, so the scale is about 0.6 -
    // 0.0129 = 0.587.
    const float fromLanding = 0.6f - 0.1f * ApplyEase(Ease::OutQuad, 1.0f / 15.0f);
    EXPECT_NEAR(t.localScale().x, fromLanding, 1e-5f) << "from 0.6, not from where the routine saw it";
    Frames(14);
    EXPECT_EQ(t.localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenTest, AnchoredTweensMoveOneCoordinateAndDelayWaits) {
    GameObject& panel = scene().CreateGameObject("Panel");
    RectTransform& rt = panel.AddComponent<RectTransform>();
    rt.SetAnchoredPosition({100.0f, -2000.0f});
    Tweens::AnchorPosY(rt, 0.0f, 0.8f);
    Tweens::AnchorPosX(rt, 300.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::InOutQuad);
    Frames(30);
    EXPECT_EQ(rt.anchoredPosition().x, 100.0f) << "still in its delay";
    // 48 frames are the 0.8 s of the y tween. The x tween needs its delay and its duration, 0.5 +
    // 0.5 s, and so ends on frame 60. Both work on one position without overwriting each other's
    // coordinate.
    Frames(18);
    EXPECT_EQ(rt.anchoredPosition().y, 0.0f);
    Frames(12);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{300.0f, 0.0f}));

    Tweens::AnchorPos(rt, {0.0f, 4000.0f}, 2.0f);
    Frames(60);
    EXPECT_NEAR(rt.anchoredPosition().y, 3000.0f, 0.1f) << "OutQuad: three quarters of the way at half time";
}

TEST_F(TweenTest, KillByTargetAndHandlesOutliveTheirScene) {
    Transform& a = MakeObject("A");
    Transform& b = MakeObject("B");
    int completed = 0;
    Tweens::Move(a, {1.0f, 0.0f, 0.0f}, 1.0f);
    Tweens::Scale(a, 2.0f, 1.0f).OnComplete([&completed] { ++completed; });
    const TweenHandle kept = Tweens::Move(b, {3.0f, 0.0f, 0.0f}, 1.0f);
    Frames(6);
    // The count covers both tweens on A, the move and the scale, and leaves B's alone. Passing
    // true puts them on their end values and runs OnComplete.
    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_EQ(a.position().x, 1.0f) << "completing a kill lands on the end value";
    EXPECT_EQ(a.localScale().x, 2.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(kept.IsActive());

    engine.LoadSceneNow("Other");
    EXPECT_FALSE(kept.IsActive());
    // The scene that ran this tween has been replaced, so the call has to find nothing to kill and
    // simply return.
    kept.Kill();
}
