#include "core/events/EventAggregator.h"
#include "core/events/EventAggregatorCleaner.h"
#include "core/events/Events.h"
#include "core/events/IEventPublisher.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using EventAggregation::EventAggregator;
using EventAggregation::IEventBase;

namespace {

// Kept at namespace scope so that captureless lambdas and scene components can write to it without
// being handed a reference.
std::vector<std::string> calls;

struct Listener {
    explicit Listener(std::string id_) : id(std::move(id_)) {}
    void Simple() { calls.push_back(id); }
    // A dynamic_cast of a null pointer gives null, just as a cast to the wrong type does, so both
    // end in the else branch and the suffix tells them apart.
    void Typed(IEventBase* e) {
        if (auto* load = dynamic_cast<OnLoadScene*>(e)) {
            calls.push_back(id + ":" + load->startText);
            // Changing the event makes sharing visible: the next listener given the same object
            // reads the text with one more "+".
            load->startText += "+";
        } else {
            calls.push_back(id + (e ? ":event" : ":null"));
        }
    }
    void Other() { calls.push_back(id + ".Other"); }
    void Throw() {
        // Recorded before the throw, so a failing listener still shows in the journal.
        calls.push_back(id);
        if (throwing) {
            throw std::runtime_error("listener failed");
        }
    }
    std::string id;
    bool throwing = false;
};

// Has no members of its own, so &DerivedListener::Simple names the base class's member while the
// receiver has the derived type.
struct DerivedListener : Listener {
    using Listener::Listener;
};

class EventAggregatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        EventAggregator::Reset();
        calls.clear();
    }
    void TearDown() override { EventAggregator::Reset(); }
    // GoogleTest builds a new fixture object for each test, so messages from one test are not
    // compared in another.
    LogCapture log;
};

}  // namespace

TEST_F(EventAggregatorTest, SamePairTwiceIsTwoEntriesAndOneUnsubscribeRemovesOne) {
    Listener a("a");
    EventAggregator::Subscribe<OnFinish>(&a, &Listener::Simple);
    EventAggregator::Subscribe<OnFinish>(&a, &Listener::Simple);
    EventAggregator::Publish<OnFinish>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));

    calls.clear();
    // One call takes away one entry, so of the two subscriptions one remains and the next publish
    // records a single "a".
    EventAggregator::Unsubscribe<OnFinish>(&a, &Listener::Simple);
    EventAggregator::Publish<OnFinish>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventAggregatorTest, IdentityIsReceiverPlusHandler) {
    Listener a("a");
    Listener b("b");
    EventAggregator::Subscribe<OnFinish>(&a, &Listener::Simple);
    EventAggregator::Subscribe<OnFinish>(&b, &Listener::Simple);
    EventAggregator::Subscribe<OnFinish>(&a, &Listener::Other);
    // Neither another receiver's handler nor another handler of the same receiver matches.
    EventAggregator::Unsubscribe<OnFinish>(&b, &Listener::Other);
    // Receiver and handler match here, but the event type differs, so the OnFinish entry must
    // stay.
    EventAggregator::Unsubscribe<OnStartGame>(&a, &Listener::Simple);
    EventAggregator::Publish<OnFinish>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a.Other"}));

    calls.clear();
    EventAggregator::Unsubscribe<OnFinish>(&a, &Listener::Simple);
    EventAggregator::Publish<OnFinish>();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a.Other"}));

    // A handler of a base class, subscribed and removed through the derived receiver.
    calls.clear();
    DerivedListener d("d");
    EventAggregator::Subscribe<OnStartGame>(&d, &DerivedListener::Simple);
    EventAggregator::Publish<OnStartGame>();
    // Both spellings denote the same member, of type void (Listener::*)(), so this finds the entry
    // made through DerivedListener. The second publish then adds nothing and "d" appears once.
    EventAggregator::Unsubscribe<OnStartGame>(&d, &Listener::Simple);
    EventAggregator::Publish<OnStartGame>();
    EXPECT_EQ(calls, (std::vector<std::string>{"d"}));

    // A second lambda with the same body is a different handler.
    auto handler = [](IEventBase*) { calls.push_back("lambda"); };
    EventAggregator::Subscribe<OnChopTriggered>(&a, handler);
    EXPECT_TRUE(EventAggregator::IsSubscribed<OnChopTriggered>(&a, handler));
    // Every lambda expression has a closure type of its own, so equal text does not make equal
    // handlers. To unsubscribe a lambda later, the caller has to keep the original in a variable.
    EXPECT_FALSE(EventAggregator::IsSubscribed<OnChopTriggered>(&a, [](IEventBase*) { calls.push_back("lambda"); }));
    EXPECT_FALSE(EventAggregator::IsSubscribed<OnChopTriggered>(&b, handler));
}

TEST_F(EventAggregatorTest, TypedAndSimpleListenersNeverMix) {
    Listener simple("simple");
    Listener typed("typed");
    // The subscriptions are crossed on purpose: the typed listener waits for an event published
    // bare, the simple one for an event published as an object. Neither may be called.
    EventAggregator::Subscribe<OnStartGame>(&typed, &Listener::Typed);
    EventAggregator::Subscribe<OnLoadScene>(&simple, &Listener::Simple);
    EventAggregator::Publish<OnStartGame>();
    OnLoadScene load;
    load.startText = "Level 1";
    EventAggregator::Publish(load);
    EXPECT_TRUE(calls.empty());

    // Publishing the other way round reaches them; typed listeners share one object.
    Listener second("second");
    EventAggregator::Subscribe<OnLoadScene>(&typed, &Listener::Typed);
    EventAggregator::Subscribe<OnLoadScene>(&second, &Listener::Typed);
    EventAggregator::Publish<OnLoadScene>();
    // The bare publish has reached only "simple". This one passes load itself: "typed" reads
    // "Level 1" and appends "+", then "second" reads "Level 1+" and appends another. The
    // publisher's own object ends as "Level 1++", so a copy must not be made on the way.
    EventAggregator::Publish(load);
    EXPECT_EQ(calls, (std::vector<std::string>{"simple", "typed:Level 1", "second:Level 1+"}));
    EXPECT_EQ(load.startText, "Level 1++");
}

TEST_F(EventAggregatorTest, KeyIsTheTypeNamedAtTheCall) {
    Listener a("a");
    EventAggregator::Subscribe<IEventBase>(&a, &Listener::Typed);
    EventAggregator::Subscribe<OnLevelProgressChange>(&a, &Listener::Typed);
    OnFinish finish;
    // The template argument is deduced as OnFinish, which has no subscribers. The listener under
    // IEventBase is not found, although the event converts to that base.
    EventAggregator::Publish(finish);
    EXPECT_TRUE(calls.empty());
    // Naming the base selects its list. The pointer is not null but the object is no OnLoadScene,
    // so Typed records "a:event".
    EventAggregator::Publish<IEventBase>(finish);
    // An event that is no IEventBase reaches typed listeners as a null pointer.
    EventAggregator::Publish(OnLevelProgressChange{});
    EXPECT_EQ(calls, (std::vector<std::string>{"a:event", "a:null"}));
}

TEST_F(EventAggregatorTest, ErrorInTheMiddleListenerEndsThePublishAndReachesThePublisher) {
    Listener a("a");
    Listener b("b");
    Listener c("c");
    b.throwing = true;
    for (Listener* l : {&a, &b, &c}) {
        EventAggregator::Subscribe<OnFinish>(l, &Listener::Throw);
    }
    // The exception leaves Publish uncaught, so "c", subscribed after the failing "b", gets no
    // call.
    EXPECT_THROW(EventAggregator::Publish<OnFinish>(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    calls.clear();
    b.throwing = false;
    // The failure costs no subscription: once "b" stops throwing, all three are called in their
    // old order.
    EventAggregator::Publish<OnFinish>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(EventAggregatorTest, ResetDuringAPublishLetsItFinishOverTheOldLists) {
    Listener a("a");
    Listener b("b");
    EventAggregator::Subscribe<OnFinish>(&a, [] {
        calls.push_back("reset");
        EventAggregator::Reset();
    });
    // Subscribed after the resetting handler, so the tables are already empty when its turn comes.
    // It is still called, because the running publish keeps to the list it started with.
    EventAggregator::Subscribe<OnFinish>(&b, &Listener::Simple);
    EventAggregator::Subscribe<OnLoadScene>(&b, &Listener::Typed);
    EventAggregator::Publish<OnFinish>();
    EXPECT_EQ(calls, (std::vector<std::string>{"reset", "b"}));

    calls.clear();
    EventAggregator::Publish<OnFinish>();
    // Covers the typed table as well: Reset has to empty both kinds, not just the one being
    // published.
    EventAggregator::Publish(OnLoadScene{});
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(EventAggregator::IsSubscribed<OnLoadScene>(&b, &Listener::Typed));
}

TEST_F(EventAggregatorTest, ListenersAddedOrRemovedDuringTheirOwnPublishTakeEffectNextTime) {
    Listener a("a");
    Listener b("b");
    Listener late("late");
    // Leaves its own entry in place: it removes the entry of "a" and appends "late", both for the
    // event being published at that moment.
    auto selfRemoving = [&] {
        calls.push_back("remover");
        EventAggregator::Unsubscribe<OnFinish>(&a, &Listener::Simple);
        EventAggregator::Subscribe<OnFinish>(&late, &Listener::Simple);
    };
    EventAggregator::Subscribe<OnFinish>(&a, &Listener::Simple);
    EventAggregator::Subscribe<OnFinish>(&b, selfRemoving);
    EventAggregator::Subscribe<OnFinish>(&b, &Listener::Simple);
    EventAggregator::Publish<OnFinish>();
    // "late" is missing because the running publish does not pick up new entries, and "b" is
    // neither skipped nor repeated although an entry before it has gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "remover", "b"}));

    calls.clear();
    // After the first publish the list is remover, b, late. Without this removal the next publish
    // would run the remover again and add "late" a second time.
    EventAggregator::Unsubscribe<OnFinish>(&b, selfRemoving);
    EventAggregator::Publish<OnFinish>();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "late"}));
}

TEST_F(EventAggregatorTest, UnsubscribeAllTouchesOnlyTheTypedTable) {
    Listener a("a");
    EventAggregator::Subscribe<OnChopTriggered>(&a, &Listener::Simple);
    EventAggregator::Subscribe<OnChopTriggered>(&a, &Listener::Typed);
    EventAggregator::Subscribe<OnLoadScene>(&a, &Listener::Typed);
    EventAggregator::Subscribe<OnFinish>(&a, &Listener::Other);

    // Clears the typed list of this one event. The simple subscription to the same event survives
    // and accounts for the single "a" below, while the typed publish finds nobody.
    EventAggregator::UnsubscribeAll<OnChopTriggered>();
    EXPECT_FALSE(EventAggregator::IsSubscribed<OnChopTriggered>(&a, &Listener::Typed));
    EXPECT_TRUE(EventAggregator::IsSubscribed<OnLoadScene>(&a, &Listener::Typed));
    EventAggregator::Publish<OnChopTriggered>();
    EventAggregator::Publish(OnChopTriggered{});
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));

    calls.clear();
    // Without a type argument it clears the typed lists of all events, and simple listeners still
    // answer both bare publishes.
    EventAggregator::UnsubscribeAll();
    EXPECT_FALSE(EventAggregator::IsSubscribed<OnLoadScene>(&a, &Listener::Typed));
    EventAggregator::Publish<OnFinish>();
    EventAggregator::Publish<OnChopTriggered>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Other", "a"}));
}

TEST_F(EventAggregatorTest, PrintInfoListsTypedListsInOrderOfFirstSubscription) {
    Listener a("a");
    // With no typed subscriptions the listing is an empty string, yet it is still logged, which
    // gives the first expected message.
    EventAggregator::PrintInfo();
    EventAggregator::Subscribe<OnLoadScene>(&a, &Listener::Typed);
    // A simple subscription is not counted, so OnFinish does not appear in the listing.
    EventAggregator::Subscribe<OnFinish>(&a, &Listener::Simple);
    EventAggregator::Subscribe<OnGetStimulationText>(&a, &Listener::Typed);
    EventAggregator::Subscribe<EventAggregation::IntEvent>(&a, &Listener::Typed);
    // The repeated pair counts as a second listener, hence "2 listeners". The whole listing is one
    // message with a newline after each event.
    EventAggregator::Subscribe<EventAggregation::IntEvent>(&a, &Listener::Typed);
    EventAggregator::PrintInfo();
    EXPECT_EQ(log.Messages(LogLevel::Info),
              (std::vector<std::string>{"", "Event: OnLoadScene -> 1 listeners\n"
                                            "Event: OnGetStimulationText -> 1 listeners\n"
                                            "Event: EventAggregation::IntEvent -> 2 listeners\n"}));
}

TEST_F(EventAggregatorTest, PublishingWithoutListenersDoesNothingAndLogsNothing) {
    EventAggregator::Publish<OnFinish>();
    EventAggregator::Publish(OnAddingScore{});
    Listener a("a");
    EventAggregator::Subscribe<OnFinish>(&a, &Listener::Simple);
    EventAggregator::Unsubscribe<OnFinish>(&a, &Listener::Simple);
    // Nothing is left to match the second time, and that must raise no error and write no log
    // line.
    EventAggregator::Unsubscribe<OnFinish>(&a, &Listener::Simple);
    EventAggregator::Publish<OnFinish>();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Entries().empty());
}

namespace {
// Subscribes when enabled and has no matching unsubscribe, so its entry outlasts the scene or
// object unless something else removes it.
struct SceneListener : Component {
    void OnEnable() override { EventAggregator::Subscribe<OnFinish>(this, &SceneListener::Heard); }
    void Heard() { calls.push_back(name()); }
};

// Publishing through the inherited Publish also logs the event together with the object and
// component it came from.
struct Shaver : Component, EventAggregation::IEventPublisherWithOutParams {
    void Finish() { Publish<OnFinish>(); }
};
}  // namespace

TEST_F(EventAggregatorTest, CleanerDropsThePreviousSceneAndDestroyedReceiversAreSkipped) {
    Engine engine;
    auto build = [](Scene& s) {
        // The listener comes first in the scene; the cleaner still resets before it subscribes.
        s.CreateGameObject("listener").AddComponent<SceneListener>();
        s.CreateGameObject("cleaner").AddComponent<EventAggregatorCleaner>();
        s.CreateGameObject("shaver").AddComponent<Shaver>();
    };
    engine.AddScene("A", build);
    engine.AddScene("B", build);
    engine.LoadSceneNow("A");
    Listener stale("stale");
    // Added while scene A is loaded, so the cleaner in scene B has to drop it along with the entry
    // of A's own SceneListener. The journal then holds one "listener" instead of two and no
    // "stale".
    EventAggregator::Subscribe<OnFinish>(&stale, &Listener::Simple);
    engine.LoadSceneNow("B");
    engine.scene().FindObjectOfType<Shaver>()->Finish();
    EXPECT_EQ(calls, (std::vector<std::string>{"listener"}));
    EXPECT_TRUE(log.Contains("Published OnFinish event from shaver (Shaver) with params"));

    // Destroyed without unsubscribing: its entry stays but is never called again.
    calls.clear();
    engine.scene().Destroy(engine.scene().FindObjectOfType<SceneListener>()->gameObject());
    engine.Step();
    EventAggregator::Publish<OnFinish>();
    EXPECT_TRUE(calls.empty());
}
