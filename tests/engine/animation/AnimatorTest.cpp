/*
 * Drives an Animator through controllers built in code and checks which state it is in after an
 * exact number of frames. At 1/60 s a frame every duration turns into a frame count, so a
 * half-second state is 30 frames. A trigger waits for the next frame's animation pass, while a
 * zero-length cross-fade shows in the state info at once. Clip events are heard by a recorder on
 * the animated object, and clip curves are read back from the transforms they move.
 */
#include "AnimationTestScene.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <memory>
#include <string>
#include <vector>

namespace {
// Writes down every animation event that reaches its object, with the game time.
class EventRecorder : public Component {
public:
    // The stamp is the frame count, so "Tick@15" means 0.25 s after the start. The event is
    // written down before the object is switched off, so the deactivating event is in the list
    // too.
    void OnAnimationEvent(const std::string& eventName) override {
        heard.push_back(eventName + "@" + std::to_string(Time::frameCount()));
        if (eventName == "Deactivate") {
            gameObject().SetActive(false);  // how a pooled pop-up goes back to its pool
        }
    }
    std::vector<std::string> heard;
};

// Events are pairs of seconds and name. The length is set apart from them, so an event may sit
// exactly on the clip's end.
std::shared_ptr<AnimationClip> ClipWithEvents(float length, std::vector<std::pair<float, std::string>> events) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    for (auto& [time, name] : events) {
        clip->AddEvent(time, name);
    }
    return clip;
}

// The cutter's controller: idle, a half-second swing on "Attack" from any state, a dance on
// "Dance" only from idle.
std::shared_ptr<AnimatorController> CutterController() {
    auto c = std::make_shared<AnimatorController>();
    // These states have no clip; the length given here is what times them, so "Attack" lasts 30
    // frames even though it moves nothing.
    c->states = {
        {"Idle", 1.0f, true, nullptr, ""},
        {"Attack", 0.5f, false, nullptr, ""},
        {"Dance", 2.0f, true, nullptr, ""},
        {"StartText", 1.5f, false, nullptr, ""},
    };
    c->defaultState = "Idle";
    // The empty last field lets "Attack" be taken from any state, "Dance" included; "Idle" there
    // holds the "Dance" trigger back until the animator is idle.
    c->transitions = {{"Attack", "Attack", ""}, {"Dance", "Dance", "Idle"}};
    return c;
}

class AnimatorTest : public AnimationTestScene {
protected:
    // recorder points at the object made last, so a test that calls this twice loses sight of the
    // first one's events.
    Animator& MakeAnimator(std::shared_ptr<const AnimatorController> controller) {
        GameObject& g = scene().CreateGameObject("Cutter");
        recorder = &g.AddComponent<EventRecorder>();
        return g.AddComponent<Animator>(std::move(controller));
    }
    EventRecorder* recorder = nullptr;
};
}  // namespace

TEST_F(AnimatorTest, HashIsFnv1aOfTheNameAndStableEverywhere) {
    // The hash is a signed int, so values with the top bit set, like these, come out negative; the
    // casts make both sides the same type.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(0x811C9DC5u));
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xE40C292Cu));
    EXPECT_EQ(Animator::StringToHash("foobar"), static_cast<int>(0xBF9CF968u));
    // Being a static_assert, this also proves that the hash can be worked out at compile time,
    // from a literal or a string_view.
    static_assert(AnimatorHash("Attack") == AnimatorHash(std::string_view("Attack")));
    EXPECT_NE(Animator::StringToHash("Attack"), Animator::StringToHash("attack"));
}

TEST_F(AnimatorTest, TriggerPlaysItsStateThenReturnsToDefaultAtItsEnd) {
    Animator& a = MakeAnimator(CutterController());
    Frames(1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    a.SetTrigger("Attack");
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "a trigger is taken in the animation pass";
    Frames(1);
    const AnimatorStateInfo attack = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(attack.IsName("Attack"));
    EXPECT_EQ(attack.shortNameHash, Animator::StringToHash("Attack"));
    EXPECT_FLOAT_EQ(attack.length, 0.5f);
    // Taking the transition uses the trigger up; if it stayed set, the swing would start again and
    // again.
    EXPECT_FALSE(a.IsTriggerSet(Animator::StringToHash("Attack")));

    Frames(29);  // 29/60 s into the half-second swing
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    // The frame that takes the trigger leaves the swing at time 0, so its end comes 30 frames
    // after that one: the 29 above and this.
    Frames(1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, TriggersTheControllerDoesNotKnowOrCannotTakeYet) {
    Animator& a = MakeAnimator(CutterController());
    Frames(1);
    a.SetTrigger("Jump");
    // A trigger that the controller has no use for is dropped at once, not kept waiting.
    EXPECT_FALSE(a.IsTriggerSet(Animator::StringToHash("Jump")));

    // "Dance" is only taken from idle: set during a swing, it waits for the swing to end.
    a.SetTrigger(Animator::StringToHash("Attack"));
    Frames(1);
    a.SetTrigger("Dance");
    Frames(10);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_TRUE(a.IsTriggerSet(Animator::StringToHash("Dance")));
    // This makes 31 frames since the swing was entered: 30 bring it to its end, and by the next
    // one the waiting "Dance" has been taken from idle.
    Frames(21);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Dance"));

    a.SetTrigger("Attack");
    // Set and reset fall before the same animation pass, so the pass sees nothing. Without the
    // reset "Attack" would cut the dance, as it may be taken from any state.
    a.ResetTrigger("Attack");
    Frames(1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Dance"));
}

TEST_F(AnimatorTest, ZeroLengthCrossFadeSwitchesAtOnceFromTheBeginning) {
    struct Case {
        const char* how;
        bool byHash;
    };
    for (const Case c : {Case{"by name", false}, Case{"by hash", true}}) {
        SCOPED_TRACE(c.how);
        Animator& a = MakeAnimator(CutterController());
        Frames(1);
        for (int round = 0; round < 2; ++round) {  // the second cuts the first and starts over
            if (c.byHash) {
                a.CrossFadeInFixedTime(Animator::StringToHash("StartText"), 0.0f);
            } else {
                a.CrossFadeInFixedTime("StartText", 0.0f, 0, 0.0f);
            }
            // No frame runs between the cross-fade and this read, so the new state has to be in
            // place when the call returns.
            const AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
            EXPECT_TRUE(info.IsName("StartText"));
            EXPECT_EQ(info.shortNameHash, Animator::StringToHash("StartText"));
            EXPECT_FLOAT_EQ(info.length, 1.5f);
            EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
            EXPECT_FALSE(info.loop);
            Frames(45);
            // 45 frames are 0.75 s, half of the 1.5 s state. The second round must read the same,
            // which it would not if the time ran on from the first.
            EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
        }
        // With the 45 frames of the last round this makes 90, the full 1.5 s, and the state gives
        // way to the default.
        Frames(45);
        EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        scene().Destroy(a.gameObject());
        Frames(1);
    }
}

TEST_F(AnimatorTest, UnknownStateOrLayerWarnsAndKeepsTheCurrentState) {
    Animator& a = MakeAnimator(CutterController());
    Frames(1);
    LogCapture log;
    a.CrossFadeInFixedTime("Nowhere", 0.0f);
    a.Play(Animator::StringToHash("Attack"), 1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(log.Contains("Animator on 'Cutter': state 'Nowhere' could not be found"));
    EXPECT_TRUE(log.Contains("Animator on 'Cutter': layer 1 does not exist; only layer 0 plays"));
    // Asking for a layer that does not exist gives an empty info with hash 0, not the state of
    // layer 0.
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(1).shortNameHash, 0);
}

TEST_F(AnimatorTest, StateLengthAndAStartTextWaitEndInTheSameFrame) {
    // The caption: switch to "StartText", then wait the state's length in a routine.
    struct Caption : Component {
        Routine StartGame(float seconds) {
            co_await WaitForSeconds{seconds};
            startedAt = Time::frameCount();
        }
        long long startedAt = -1;
    };
    Animator& a = MakeAnimator(CutterController());
    Caption& caption = a.gameObject().AddComponent<Caption>();
    Frames(3);
    a.CrossFadeInFixedTime("StartText", 0.0f);
    // The length read here is already that of "StartText", because the zero-length cross-fade has
    // switched the state. Read any earlier, it would be the idle state's 1 s.
    caption.StartRoutine(caption.StartGame(a.GetCurrentAnimatorStateInfo(0).length));
    long long endedAt = -1;
    // The limit of 200 frames lets the test fail instead of hanging if the state does not end.
    for (int i = 0; i < 200 && endedAt < 0; ++i) {
        Frames(1);
        if (!a.GetCurrentAnimatorStateInfo(0).IsName("StartText")) {
            endedAt = Time::frameCount();
        }
    }
    // The switch comes after frame 3 and 1.5 s are 90 frames, so both ends fall on frame 93. A
    // frame's difference would show idle before the routine goes on, or the reverse.
    EXPECT_EQ(caption.startedAt, 3 + 90);
    EXPECT_EQ(endedAt, caption.startedAt);
}

TEST_F(AnimatorTest, ClipEventsFireAtTheirTimeOncePerPassAndAgainWhenLooping) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Spin", 0.5f, true, ClipWithEvents(0.5f, {{0.25f, "Tick"}}), ""},
                 {"Pop", 0.5f, false, ClipWithEvents(0.5f, {{0.0f, "Begin"}, {0.5f, "End"}}), ""}};
    c->defaultState = "Spin";
    Animator& a = MakeAnimator(c);
    Frames(60);  // one second: two passes of the loop
    // The event at 0.25 s falls on frame 15 of each 30-frame pass: 15, then 30 + 15 = 45.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Tick@15", "Tick@45"}));

    recorder->heard.clear();
    a.Play("Pop");
    Frames(40);  // the event exactly at the end fires, once, and the state goes back to default
    // Play is called after frame 60, and the next frame already moves the clip on: the event at 0
    // fires on 61 and the one at 0.5 s on 60 + 30 = 90. A state entered by a trigger spends its
    // first frame at time 0 instead.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Begin@61", "End@90"}));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Spin"));
}

TEST_F(AnimatorTest, PopUpEndsByEventAndReplaysOnEachActivation) {
    auto c = std::make_shared<AnimatorController>();
    // The state's own length is 0, so the clip's 0.5 s times it. Its end event sits on the last
    // instant and must still fire.
    c->states = {{"Pop", 0.0f, false, ClipWithEvents(0.5f, {{0.5f, "Deactivate"}}), ""}};
    c->defaultState = "Pop";
    Animator& a = MakeAnimator(c);
    Frames(40);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Deactivate@30"}));
    EXPECT_FALSE(a.gameObject().activeSelf());

    a.gameObject().SetActive(true);  // out of the pool again: the animation starts over
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    Frames(40);
    // The object is off from frame 30 to 40 and its animation does not run meanwhile. Switched on
    // after frame 40 it plays from the start, so the event comes at 40 + 30 = 70.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Deactivate@30", "Deactivate@70"}));
}

TEST_F(AnimatorTest, ClipMovesAChildOfTheAnimatorsObject) {
    auto swing = std::make_shared<AnimationClip>();
    // Paths start at the Animator's object: "Arm/Axe" goes down two levels, and the empty path is
    // the object itself. No length is set on this clip; its keys reach 1 s, and the state lasts
    // that long.
    swing->AddCurve("Arm/Axe", ClipProperty::LocalPosition, {{0.0f, {0.0f, 0.0f, 0.0f}}, {1.0f, {2.0f, 0.0f, 0.0f}}});
    swing->AddCurve("", ClipProperty::LocalEulerAngles, {{0.0f, {0.0f, 0.0f, 0.0f}}, {1.0f, {0.0f, 90.0f, 0.0f}}});
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", 1.0f, true, nullptr, ""}, {"Attack", 0.0f, false, swing, ""}};
    c->defaultState = "Idle";
    c->transitions = {{"Attack", "Attack", ""}};

    GameObject& cutter = scene().CreateGameObject("Cutter");
    cutter.transform().SetPosition({10.0f, 0.0f, 0.0f});
    GameObject& arm = scene().CreateGameObject("Arm", &cutter.transform());
    GameObject& axe = scene().CreateGameObject("Axe", &arm.transform());
    Animator& a = cutter.AddComponent<Animator>(c);
    Frames(1);
    a.SetTrigger("Attack");
    Frames(31);  // entered on the first of these frames: half a second in
    EXPECT_NEAR(axe.transform().localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(cutter.transform().localEulerAngles().y, 45.0f, 1e-2f);
    // The parent turned: the axe is carried along in the world.
    const Vector3 world = axe.transform().position();
    // The axe is 1 unit along the local x axis. Turned 45 degrees about y this becomes (0.707, 0,
    // -0.707), added to the cutter's x of 10.
    EXPECT_NEAR(world.x, 10.0f + 1.0f * 0.70710678f, 1e-3f);
    EXPECT_NEAR(world.z, -0.70710678f, 1e-3f);

    Frames(30);
    // The state is idle again by now and idle has no clip, so nothing moves the axe back from its
    // last key.
    EXPECT_FLOAT_EQ(axe.transform().localPosition().x, 2.0f) << "the last key holds at the end";
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, SwingCarriesTheAxeColliderIntoATrigger) {
    struct Tree : Component {
        void OnTriggerEnter(Collider& other) override { hits.push_back(other.gameObject().name); }
        std::vector<std::string> hits;
    };
    GameObject& treeObject = scene().CreateGameObject("Tree");
    treeObject.transform().SetPosition({0.0f, 0.0f, 3.0f});
    treeObject.AddComponent<BoxCollider>().isTrigger = true;
    Tree& tree = treeObject.AddComponent<Tree>();

    auto swing = std::make_shared<AnimationClip>();
    // The axe goes from the cutter to the tree's centre at z = 3 within 0.5 s, so the clip alone
    // brings the colliders together.
    swing->AddCurve("Axe", ClipProperty::LocalPosition, {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.5f, {0.0f, 0.0f, 3.0f}}});
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", 1.0f, true, nullptr, ""}, {"Attack", 0.0f, false, swing, ""}};
    c->defaultState = "Idle";
    c->transitions = {{"Attack", "Attack", ""}};
    GameObject& cutter = scene().CreateGameObject("Cutter");
    GameObject& axe = scene().CreateGameObject("Axe", &cutter.transform());
    axe.AddComponent<BoxCollider>().size = {0.2f, 0.2f, 0.2f};
    Animator& a = cutter.AddComponent<Animator>(c);

    Frames(30);
    // 30 idle frames without a hit show that the boxes do not touch at rest, so the later hit is
    // the swing's doing.
    EXPECT_TRUE(tree.hits.empty());
    a.SetTrigger("Attack");
    Frames(40);
    // 40 frames cover the whole swing, after which the axe stays inside the tree. One entry in the
    // list means that staying there does not count as entering again.
    EXPECT_EQ(tree.hits, (std::vector<std::string>{"Axe"}));
}
