/*
 * Moves the pointer over chosen world points and checks what the machine does with the ray: where
 * the clipper goes, which tufts come off, what the wool bar shows and when the next sheep is
 * called. Most tests begin with StartShearing, which waits out the walk and publishes OnStartGame;
 * before that event the machine ignores the pointer. Cutting and counting are separate steps:
 * tufts leave the sheep at once, but the bar catches up when the ray next meets the sheep's own
 * collider. The last two tests follow a cut piece until it is destroyed and a turning sheep under
 * a still pointer.
 */
#include "SheepShaveTestScene.h"

#include "engine/physics/Rigidbody.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using EventAggregation::EventAggregator;

class ShaveMachineTest : public SheepShaveTestScene {
protected:
    // The top left tuft: the machine there takes it and its two neighbours, three stay.
    Vector3 TopLeftTuft() const { return OnSheep(WoolSpots[2]); }
    // What the bar shows, which can lag behind WoolLeft, the real number of tufts on the sheep.
    float WoolShown() const { return woolBar->CurrentValue(); }
};

TEST_F(ShaveMachineTest, TheWoolBarMovesOnlyWhenTheRayMeetsTheSheepItself) {
    StartShearing();
    ASSERT_EQ(WoolShown(), 6.0f);

    // The ray meets the front of this tuft at about (-0.7, 0.25, -0.9). The tufts below and beside
    // it have their centres about 0.27 and 0.26 from there, the diagonal one about 0.36. Machine
    // radius 0.2 plus tuft radius 0.1 reaches 0.3, which takes the first two and leaves the third.
    PointAt(TopLeftTuft());
    EXPECT_EQ(WoolLeft(), 3) << "cut by the machine";
    EXPECT_EQ(WoolShown(), 6.0f) << "the ray met wool";
    const Vector3 machineOnWool = clipper->transform().position();
    // The ray is aimed at the centre of the tuft and stops at its surface, 0.1 away; the other
    // 0.01 is tolerance.
    EXPECT_LT(Vector3::Distance(machineOnWool, TopLeftTuft()), 0.11f) << "the machine sits where the ray met";

    PointAt(PostPlace);
    EXPECT_EQ(WoolShown(), 6.0f) << "the ray met something else";
    EXPECT_NE(clipper->transform().position(), machineOnWool);

    PointAt({0.0f, 50.0f, 0.0f});
    EXPECT_EQ(WoolShown(), 6.0f) << "the ray met nothing";

    PointAt(OnSheep(BareSkin));
    // The bar drops from 6 to 3 in one touch, because it takes over the number of tufts left
    // instead of counting cuts.
    EXPECT_EQ(WoolShown(), 3.0f) << "the ray met the sheep";
}

TEST_F(ShaveMachineTest, TheLastCutFinishesTheBarAtTheNextTouchOfTheSheepAndBringsTheNextOne) {
    StartShearing();
    Ref<GameObject> first = &CurrentSheep();
    for (const Vector3& spot : WoolSpots) {
        // One cut can take several tufts, so the sheep may be bare before the last spot. Without
        // this check the pointer would go on to bare skin, which finishes the bar and brings the
        // next sheep too early.
        if (first->transform().childCount() > 0) {
            PointAt(first->transform().TransformPoint(spot));
        }
    }
    ASSERT_EQ(first->transform().childCount(), 0);
    EXPECT_EQ(controller->currentSheep.Get(), first.Get()) << "no touch of the sheep yet";

    PointAt(OnSheep(BareSkin));
    EXPECT_TRUE(log.Contains("Finish was triggered in SheepShaveProgressBar with CurrentProgress() == 0"));
    EXPECT_NE(controller->currentSheep.Get(), first.Get());
    // The new sheep may already have walked a little within this frame, hence the 0.5 of leeway.
    EXPECT_LT(machine->currentSheep->transform().position().x, Spawn.x + 0.5f) << "the next one sets off";
    EXPECT_EQ(controller->currentShavedCount, 2);
}

TEST_F(ShaveMachineTest, BeforeTheStartAndAfterTheFinishNothingMovesOrIsCut) {
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "after OnFinish" : "before OnStartGame");
        Load();
        engine.RunFor(WalkSeconds + 0.1);
        if (finished) {
            // Both events go out with no frame between them, so the machine has no chance to cut
            // while it is running.
            EventAggregator::Publish<OnStartGame>();
            EventAggregator::Publish<OnFinish>();
        }
        // In a running game the first point would cut three tufts and the second would update the
        // bar.
        PointAt(TopLeftTuft());
        PointAt(OnSheep(BareSkin));
        EXPECT_EQ(clipper->transform().position(), ClipperStart);
        EXPECT_EQ(WoolLeft(), 6);
        EXPECT_TRUE(machine->wools.empty());

        // The wool bar running out brings no sheep while the machine is stopped.
        Ref<GameObject> before = &CurrentSheep();
        // Zero is sent by hand because no wool has been cut. The bar still finishes, which shows
        // that it is the machine that holds back the call for a new sheep.
        SheepShaveProgressBar::UpdateProgress.Invoke(UpdateData<SheepShaveProgressBar>{0.0f});
        EXPECT_TRUE(woolBar->Finished());
        EXPECT_EQ(controller->currentSheep.Get(), before.Get());
        EXPECT_EQ(Sheep().size(), 1u);
    }
}

TEST_F(ShaveMachineTest, ACutPieceFallsFreeForASecondThenSinksStraightAndIsGoneAtSeven) {
    StartShearing();
    // Child 2 is the tuft made from WoolSpots[2]. It has to be fetched before the cut, which takes
    // it out of the sheep's children.
    Ref<GameObject> piece = &CurrentSheep().transform().GetChild(2).gameObject();
    PointAt(TopLeftTuft());
    const double cutAt = engine.time().time;
    ASSERT_EQ(piece->transform().parent(), nullptr);
    Ref<Rigidbody> body = piece->GetComponent<Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::None);

    // The settled velocity shows only at the end of the frame that sets it: the next physics step
    // lets gravity act on it again.
    std::optional<double> settledAt;
    Vector3 settledVelocity;
    // The change to FreezeRotation marks the moment of settling, and the test on settledAt keeps
    // the first such frame.
    const int hook = engine.AddFrameEndHook([&] {
        if (!settledAt && body && body->constraints() == RigidbodyConstraints::FreezeRotation) {
            settledAt = engine.time().time;
            settledVelocity = body->velocity();
        }
    });
    engine.StepFrames(5);
    EXPECT_LT(body->velocity().y, 0.0f) << "falling";
    engine.RunFor(1.2);
    engine.RemoveFrameEndHook(hook);
    ASSERT_TRUE(settledAt.has_value());
    // The change may come up to one frame late but not early; 1e-6 allows for rounding.
    EXPECT_NEAR(*settledAt - cutAt, 1.0, 1.0 / 60.0 + 1e-6);
    EXPECT_GE(*settledAt - cutAt, 1.0 - 1e-6);
    EXPECT_EQ(settledVelocity, (Vector3{0.0f, -1.0f, 0.0f}));

    // Cut pieces are left alone by the machine from then on.
    PointAt(piece->transform().position());
    // A second cut would show as a second Rigidbody on the piece.
    EXPECT_EQ(piece->GetComponents<Rigidbody>().size(), 1u);

    // Runs to 0.05 s before the seven seconds are up. If 1.3 s have passed since the cut, that is
    // another 5.65 s.
    engine.RunFor(cutAt + 7.0 - engine.time().time - 0.05);
    EXPECT_TRUE(piece);
    engine.RunFor(0.05);
    engine.Step();
    EXPECT_FALSE(piece) << "destroyed seven seconds after the cut";
}

TEST_F(ShaveMachineTest, AMachineHeldStillCutsTheWoolATurningSheepCarriesPast) {
    // Has to be set before the scene is loaded, because Build reads it when it makes the sheep
    // prefab.
    sheepTurns = true;
    StartShearing();
    // 0.6 radians a second about the up axis, on the spot.
    const Quaternion turnedFrom = CurrentSheep().transform().rotation();
    engine.RunFor(1.0);
    const Quaternion turnedTo = CurrentSheep().transform().rotation();
    // 0.6 radians are 34.38 degrees. The tolerance of 0.6 degrees is about one frame of turning.
    EXPECT_NEAR(Quaternion::Angle(turnedFrom, turnedTo), 34.38f, 0.6f);
    EXPECT_NEAR((turnedTo * Vector3::up()).y, 1.0f, 1e-5f);
    EXPECT_EQ(CurrentSheep().transform().position(), ShavePlace);

    CurrentSheep().transform().SetRotation(Quaternion::identity());
    // Where the middle left tuft will be once the sheep has turned a little further.
    const Vector3 ahead = Quaternion::AngleAxis(12.0f, Vector3::up()) * OnSheep(WoolSpots[1]);
    PointAt(ahead);
    // Counted after the pointer has arrived, so a tuft cut by that first frame does not pass for
    // one carried in by the turning.
    const int before = WoolLeft();
    // Turning 12 degrees takes about 0.35 s, some 21 frames, so 120 frames leave ample time.
    for (int frame = 0; frame < 120 && WoolLeft() == before; ++frame) {
        engine.Step();
    }
    EXPECT_LT(WoolLeft(), before);
}

}  // namespace
