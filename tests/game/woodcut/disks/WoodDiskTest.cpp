/*
 * Cuts wood disks by calling a chop trigger's OnTriggerEnter with a prepared collider, so no axe
 * has to swing through the scene. Each test stores its additions in `extra` before Load(), because
 * the objects it then uses, such as `blade`, come from that callback. Results are read back from
 * the pieces' positions, the log and the counters in `events`. Time moves only through the engine
 * calls, which is what lets the delays between triggers and between disks be measured.
 */
#include "DiskPhaseScene.h"

#include "game/woodcut/GameConstants.h"

#include <algorithm>

namespace {
namespace Keys = GameConstants::WoodCut::Constants;

class WoodDiskTest : public DiskPhaseScene {
protected:
    // A collider tagged "Axe", kept out of the way, to hand to a trigger as the blade.
    void AddBlade(Scene& s) {
        GameObject& b = s.CreateGameObject("TestBlade");
        b.tag = Keys::TagAxe;
        b.transform().SetPosition({0.0f, 50.0f, 0.0f});
        BoxCollider& box = b.AddComponent<BoxCollider>();
        box.isTrigger = true;
        blade = &box;
    }

    // The live trigger the disk brought up last.
    ChopTrigger* LastActivated() const {
        // Needs at least one recorded activation, as back() on an empty list is undefined; callers
        // first wait for the list to grow.
        const Ref<Collider>& c = events->activated.back();
        return c ? c->GetComponent<ChopTrigger>() : nullptr;
    }

    Ref<BoxCollider> blade;
};

// How many pieces lie on each side of the cut, and whether the left side is the one expected to
// move.
struct PushCase {
    int left;
    int right;
    bool leftMoves;
};
}  // namespace

TEST_F(WoodDiskTest, ACutPushesTheSmallerSideApartAndTheLeftSideWhenEven) {
    const PushCase cases[] = {{1, 2, true}, {2, 2, true}, {2, 1, false}, {3, 1, false}};
    for (const PushCase& c : cases) {
        // The callback captures both by reference, so Load() has to run it within the same pass of
        // the loop.
        std::vector<Ref<GameObject>> pieces;
        Ref<ChopTrigger> trigger;
        diskPhase = false;
        extra = [&](Scene& s) {
            AddBlade(s);
            GameObject& disk = s.CreateGameObject("Disk");
            disk.AddComponent<WoodDisk>();
            for (int j = 0; j < c.left + c.right; ++j) {
                GameObject& piece = s.CreateGameObject("Piece" + std::to_string(j), &disk.transform());
                // Piece j starts at x = j, so a later position is j plus whatever the cut pushed
                // it by.
                piece.transform().SetPosition({static_cast<float>(j), 0.0f, 0.0f});
                // Kinematic bodies ignore gravity and contacts, which leaves the cut as the one
                // thing that can shift a piece.
                piece.AddComponent<Rigidbody>().SetIsKinematic(true);
                pieces.emplace_back(piece);
            }
            // The trigger hangs under the first piece, not directly under the disk, yet the log
            // line expected below must still name Disk.
            GameObject& cut = s.CreateGameObject("Cut", &pieces.front()->transform());
            ChopTrigger& t = cut.AddComponent<ChopTrigger>();
            cut.AddComponent<BoxCollider>().isTrigger = true;
            t.leftParts.assign(pieces.begin(), pieces.begin() + c.left);
            t.rightParts.assign(pieces.begin() + c.left, pieces.end());
            disk.GetComponent<WoodDisk>()->chopTriggers.emplace_back(t);
            trigger = &t;
        };
        Load();
        // No engine step runs between this call and the checks, so the push, the log line and the
        // deactivation must all happen inside it.
        trigger->OnTriggerEnter(*blade);

        for (int j = 0; j < c.left + c.right; ++j) {
            const bool onLeft = j < c.left;
            // A piece moves when its side is the moving one, and outwards. For {2, 1, false}
            // pieces 0 and 1 stay put and piece 2 ends at 2.04; for {1, 2, true} piece 0 ends at
            // -0.04.
            const float shift = onLeft == c.leftMoves ? (onLeft ? -0.04f : 0.04f) : 0.0f;
            EXPECT_FLOAT_EQ(pieces[static_cast<size_t>(j)]->transform().position().x, static_cast<float>(j) + shift)
                << c.left << " left, " << c.right << " right, piece " << j;
        }
        EXPECT_TRUE(log.Contains("deactivated choptrigger - Cut in disk -Disk"));
        EXPECT_TRUE(trigger->IsChopped());
        EXPECT_FALSE(trigger->gameObject().activeSelf());
        // Every case expects the same log line, so one left from the case before would satisfy the
        // next.
        log.Clear();
    }
}

TEST_F(WoodDiskTest, OnlyAnAxeCuts) {
    diskPhase = true;
    extra = [this](Scene& s) {
        GameObject& stick = s.CreateGameObject("Stick");
        stick.transform().SetPosition({0.0f, 50.0f, 0.0f});
        // This collider's object never gets the Axe tag that AddBlade sets.
        blade = &stick.AddComponent<BoxCollider>();
    };
    Load();
    // Index 1 is the trigger already active after Load(), which the next test asserts.
    ChopTrigger& live = *phase.chopTriggers[1];
    live.OnTriggerEnter(*blade);
    EXPECT_FALSE(live.IsChopped());
    EXPECT_TRUE(live.gameObject().activeSelf());
}

TEST_F(WoodDiskTest, TheFourthCutFinishesTheDiskOnceAndTheNextDiskFollowsTwoSecondsLater) {
    extra = [this](Scene& s) { AddBlade(s); };
    Load();
    WoodDisk& first = *phase.woodDisks[0];
    ChopTrigger* live = phase.chopTriggers[1].Get();
    ASSERT_TRUE(live->gameObject().activeSelf());

    std::vector<ChopTrigger*> cutOrder;
    for (int cut = 0; cut < 4; ++cut) {
        // Counted before the cut, so an activation raised during the cut is seen as well as a
        // delayed one.
        const size_t before = events->activated.size();
        live->OnTriggerEnter(*blade);
        cutOrder.push_back(live);
        EXPECT_EQ(first.ChoppedCount(), cut + 1);
        if (cut < 3) {
            EXPECT_EQ(events->finished, 0);
            // The next one of this disk comes up after 0.1 s (or a multiple, when the draw hits a cut one).
            ASSERT_TRUE(RunUntil([&] { return events->activated.size() > before; }, 3.0)) << "after cut " << cut;
            live = LastActivated();
            ASSERT_NE(live, nullptr);
            EXPECT_FALSE(live->IsChopped());
            EXPECT_TRUE(live->gameObject().activeSelf());
            EXPECT_TRUE(live->TriggerCollider()->enabled());
            engine.Step();
            EXPECT_EQ(live->Parent().Get(), &first) << "found before its first frame";
        }
    }
    // std::unique drops only neighbouring repeats, so the pointers are sorted first; getting end()
    // back means no trigger came up twice.
    std::sort(cutOrder.begin(), cutOrder.end());
    EXPECT_EQ(std::unique(cutOrder.begin(), cutOrder.end()), cutOrder.end()) << "each trigger is cut once";

    EXPECT_EQ(events->finished, 1);
    EXPECT_EQ(log.Count("<color=red> WOODDISK CHOP FINISHED</color>"), 1);
    EXPECT_EQ(events->chopped, 4);
    for (Transform* child : first.transform().children()) {
        EXPECT_FALSE(child->gameObject().GetComponent<Rigidbody>()->isKinematic()) << child->gameObject().name;
    }
    // Praise for every cut is Good or Perfect.
    for (const StimulType praise : events->praises) {
        EXPECT_TRUE(praise == StimulType::Good || praise == StimulType::Perfect);
    }

    // The 0.1 s activation the last cut started finds the disk finished: nothing until the
    // next disk's first trigger, 2 s after the finish.
    const size_t before = events->activated.size();
    // No time has passed since the fourth cut, so the quiet 1.9 s and the 0.2 s window after it
    // place the next activation between 1.9 and 2.1 s after the finish.
    engine.RunFor(1.9);
    EXPECT_EQ(events->activated.size(), before);
    ASSERT_TRUE(RunUntil([&] { return events->activated.size() > before; }, 0.2));
    EXPECT_EQ(events->activated.size(), before + 1);
    engine.Step();
    EXPECT_EQ(LastActivated()->Parent().Get(), phase.woodDisks[1].Get());
    EXPECT_EQ(events->finished, 1);
}

TEST_F(WoodDiskTest, TheLastDiskBringsUpNothingWhenFinished) {
    extra = [this](Scene& s) { AddBlade(s); };
    Load();
    WoodDisk& last = *phase.woodDisks.back();
    ASSERT_FALSE(last.nextDisk);
    // Counts on four triggers per disk, with the last disk's at the end of the list.
    const size_t firstOfLast = phase.chopTriggers.size() - 4;
    for (size_t k = firstOfLast; k < phase.chopTriggers.size(); ++k) {
        ChopTrigger& t = *phase.chopTriggers[k];
        // Activated by hand, since the earlier disks are never cut and so never hand over to this
        // one.
        t.gameObject().SetActive(true);
        t.OnTriggerEnter(*blade);
    }
    EXPECT_EQ(events->finished, 1);
    const size_t before = events->activated.size();
    // Longer than both the 0.1 s wait for a next trigger and the 2 s wait for a next disk.
    engine.RunFor(3.0);
    EXPECT_EQ(events->activated.size(), before);
}
