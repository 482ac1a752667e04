/*
 * Pins down how a ProgressChannel calls its pairs of owner and member function: in which order,
 * what a removal takes away, and what happens when a handler changes or invokes the channel that
 * is calling it. Listener's handlers append tags such as "x.A1" to the shared vector calls, and
 * the tests compare that trace with the expected one. Because the vector is shared, it is emptied
 * in SetUp and again between the phases of a test. The last test covers an owner destroyed while
 * still subscribed.
 */
#include "game/progress/ProgressChannel.h"

#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> calls;

struct Listener {
    std::string id;
    // Needed by the handlers that change or invoke the channel; a listener used just for A and B
    // can leave it null.
    ProgressChannel<int>* channel = nullptr;
    // Whose A handler RemoveVictim takes away, and the owner for which AddMany adds B handlers.
    Listener* victim = nullptr;
    int adds = 0;

    void A(int v) { calls.push_back(id + ".A" + std::to_string(v)); }
    void B(int v) { calls.push_back(id + ".B" + std::to_string(v)); }
    void RemoveSelf(int v) {
        calls.push_back(id + ".RemoveSelf" + std::to_string(v));
        channel->Remove(this, &Listener::RemoveSelf);
    }
    void RemoveVictim(int) {
        calls.push_back(id + ".RemoveVictim");
        channel->Remove(victim, &Listener::A);
    }
    void AddMany(int) {
        calls.push_back(id + ".AddMany");
        for (int i = 0; i < adds; ++i) {
            channel->Add(victim, &Listener::B);  // enough to move the storage
        }
    }
    void ClearAll(int) {
        calls.push_back(id + ".ClearAll");
        channel->Clear();
    }
    // Invokes the channel again with v - 1 and stops at 0, so Invoke(2) runs three rounds, one
    // inside the other.
    void Nested(int v) {
        calls.push_back(id + ".Nested" + std::to_string(v));
        if (v > 0) {
            channel->Invoke(v - 1);
        }
    }
};

struct Derived : Listener {};

class ProgressChannelTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    ProgressChannel<int> channel;
};
}  // namespace

TEST_F(ProgressChannelTest, CallsInAdditionOrderAndRemovesExactlyTheOwnersPair) {
    Listener x{"x"};
    Listener y{"y"};
    channel.Add(&x, &Listener::A);
    channel.Add(&y, &Listener::A);
    channel.Add(&x, &Listener::B);
    channel.Add(&x, &Listener::A);  // twice: called twice, removed one at a time
    channel.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"x.A1", "y.A1", "x.B1", "x.A1"}));

    calls.clear();
    // Of x's two A entries the later one goes: the trace below still starts with x.A2, and nothing
    // follows x.B2.
    channel.Remove(&x, &Listener::A);
    channel.Remove(&y, &Listener::B);  // never added: nothing happens
    channel.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"x.A2", "y.A2", "x.B2"}));

    calls.clear();
    channel.Remove(&x, &Listener::A);
    channel.Remove(&x, &Listener::B);
    channel.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"y.A3"}));
    EXPECT_EQ(channel.Count(), 1);
}

TEST_F(ProgressChannelTest, OwnerThroughADerivedPointerIsTheSameOwner) {
    Derived d;
    d.id = "d";
    channel.Add(&d, &Listener::A);
    // Added through a Derived pointer and removed through its base pointer; the channel has to see
    // the same pair both times.
    channel.Remove(static_cast<Listener*>(&d), &Listener::A);
    channel.Invoke(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ProgressChannelTest, HandlersChangingTheListDuringAnInvoke) {
    Listener self{"self", &channel};
    Listener victim{"victim", &channel};
    Listener killer{"killer", &channel, &victim};
    Listener adder{"adder", &channel, &victim, 64};
    // The order of these additions matters: the removal must run before victim's turn, and self
    // removes its own running entry without making the channel skip killer.
    channel.Add(&self, &Listener::RemoveSelf);
    channel.Add(&killer, &Listener::RemoveVictim);
    channel.Add(&adder, &Listener::AddMany);
    channel.Add(&victim, &Listener::A);
    channel.Invoke(1);
    // The victim was removed before its turn; the 64 added handlers wait for the next invoke.
    EXPECT_EQ(calls, (std::vector<std::string>{"self.RemoveSelf1", "killer.RemoveVictim", "adder.AddMany"}));

    calls.clear();
    // Otherwise the second invoke would add 64 more handlers. What remains is killer plus 64
    // entries of victim.B; RemoveVictim looks for victim.A, so it leaves those alone.
    channel.Remove(&adder, &Listener::AddMany);
    channel.Invoke(2);
    EXPECT_EQ(calls.size(), 1u + 64u);
    EXPECT_EQ(calls.front(), "killer.RemoveVictim");
    EXPECT_EQ(calls.back(), "victim.B2");
}

TEST_F(ProgressChannelTest, ClearingOrReplacingDuringAnInvokeStopsTheRest) {
    Listener clearer{"clearer", &channel};
    Listener later{"later"};
    channel.Add(&clearer, &Listener::ClearAll);
    channel.Add(&later, &Listener::A);
    // The clear happens inside the first handler, so later, though still waiting in this round, is
    // not called.
    channel.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"clearer.ClearAll"}));
    EXPECT_TRUE(channel.Empty());

    ProgressChannel<int> replacement;
    replacement.Add(&later, &Listener::B);
    struct Replacer {
        ProgressChannel<int>* target;
        const ProgressChannel<int>* with;
        // Overwrites the channel's list while the channel is in the middle of calling it.
        void Go(int) { *target = *with; }
    } replacer{&channel, &replacement};
    channel.Add(&replacer, &Replacer::Go);
    channel.Add(&later, &Listener::A);
    calls.clear();
    channel.Invoke(2);
    EXPECT_TRUE(calls.empty()) << "neither the old rest nor the new list run in the same invoke";
    channel.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"later.B3"}));
}

TEST_F(ProgressChannelTest, NestedInvokeOfTheSameChannel) {
    Listener n{"n", &channel};
    Listener tail{"tail"};
    channel.Add(&n, &Listener::Nested);
    channel.Add(&tail, &Listener::A);
    // The inner rounds finish first: Nested2 starts Nested1, which starts Nested0, and tail then
    // hears 0, 1 and 2 as the rounds return.
    channel.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"n.Nested2", "n.Nested1", "n.Nested0", "tail.A0", "tail.A1",
                                               "tail.A2"}));
}

namespace {
class Owned : public Component {
public:
    // Static, so it outlives the engine and its scene, and an entry can be left behind by a
    // destroyed owner.
    static inline ProgressChannel<> channel;
    int heard = 0;
    void Hear() { ++heard; }
};
}  // namespace

TEST(ProgressChannelOwnerTest, DestroyedOwnerThatNeverRemovedItselfIsSkipped) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("T", [](Scene& s) { s.CreateGameObject("o").AddComponent<Owned>(); });
    engine.LoadSceneNow("T");
    Owned* o = engine.scene().FindObjectOfType<Owned>();
    Owned::channel.Add(o, &Owned::Hear);
    Owned::channel.Invoke();
    EXPECT_EQ(o->heard, 1);
    engine.scene().Destroy(o->gameObject());
    // The step lets the destruction go through; o must not be used after it.
    engine.Step();
    EXPECT_EQ(Owned::channel.Count(), 0);
    Owned::channel.Invoke();  // would call through a dangling owner
    // Leaves the static channel empty for whatever runs next in this process.
    Owned::channel.Clear();
}
