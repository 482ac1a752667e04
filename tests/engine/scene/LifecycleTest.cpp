/*
 * Checks when and in what order the engine calls component handlers, from loading a scene to
 * destroying its objects. Recorder components write "id.Handler" into one shared journal; a test
 * loads a scene, steps the engine and compares the journal with an exact list, clearing it between
 * phases. Small helper components spawn a prefab, ask for another scene or throw from Update, so
 * those events can be placed among the recorded calls.
 */
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Shared by the components of a test, so calls on different objects appear in the order they
// happened. It outlives the fixtures, which is why SetUp has to clear it.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string id_, int order_ = 0) : id(std::move(id_)), order(order_) {}
    // In the first test the lower value goes first for Awake, OnEnable and Start. Update does not
    // follow it: there the objects run in the order they were created.
    int ExecutionOrder() const override { return order; }
    void Awake() override { journal.push_back(id + ".Awake"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
    std::string id;
    int order;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        LogSinks::SetStderr(false);
    }
    Engine engine;
};
}  // namespace

TEST_F(LifecycleTest, SceneStartCreatesAllThenActivatesInExecutionOrder) {
    engine.AddScene("T", [](Scene& s) {
        s.CreateGameObject("a").AddComponent<Recorder>("a");
        s.CreateGameObject("cleaner").AddComponent<Recorder>("cleaner", -2000);
        s.CreateGameObject("registry").AddComponent<Recorder>("registry", -1000);
        GameObject& off = s.CreateGameObject("off");
        off.AddComponent<Recorder>("off");
        // The object is switched off after its component was added and still records nothing, so
        // Awake cannot run inside AddComponent here; it waits until the scene function is done.
        off.SetActive(false);
    });
    engine.LoadSceneNow("T");
    // Each Awake comes before the first OnEnable, so a component may rely in OnEnable on what
    // others set up in Awake.
    const std::vector<std::string> expected{"cleaner.Awake", "registry.Awake", "a.Awake",
                                            "cleaner.OnEnable", "registry.OnEnable", "a.OnEnable"};
    EXPECT_EQ(journal, expected);

    journal.clear();
    engine.Step();
    // Start waits for the first frame, and all three run before the first Update.
    const std::vector<std::string> firstFrame{"cleaner.Start", "registry.Start", "a.Start",
                                              "a.Update", "cleaner.Update", "registry.Update"};
    EXPECT_EQ(journal, firstFrame);
}

TEST_F(LifecycleTest, ReactivationRunsActivationAgainAndCreationOnce) {
    engine.AddScene("T", [](Scene& s) { s.CreateGameObject("a").AddComponent<Recorder>("a"); });
    engine.LoadSceneNow("T");
    engine.Step();
    GameObject* a = engine.scene().Find("a");
    ASSERT_NE(a, nullptr);
    journal.clear();
    a->SetActive(false);
    a->SetActive(true);
    // No Step follows the two SetActive calls, so both handlers run inside them. Awake does not
    // appear again.
    const std::vector<std::string> expected{"a.OnDisable", "a.OnEnable"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, InactiveParentHidesChildUntilActivated) {
    engine.AddScene("T", [](Scene& s) {
        GameObject& parent = s.CreateGameObject("parent");
        s.CreateGameObject("child", &parent.transform()).AddComponent<Recorder>("child");
        parent.SetActive(false);
    });
    engine.LoadSceneNow("T");
    engine.Step();
    EXPECT_TRUE(journal.empty());
    // The argument true makes the search include inactive objects, without which the hidden child
    // would not be found.
    GameObject* child = engine.scene().FindObjectOfType<Recorder>(true) ? &engine.scene().FindObjectOfType<Recorder>(true)->gameObject() : nullptr;
    ASSERT_NE(child, nullptr);
    // The child's own flag stays true; only the parent's state hides it.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    child->transform().parent()->gameObject().SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    // Awake was held back until the child first became active, and it runs within SetActive,
    // before any further Step.
    const std::vector<std::string> expected{"child.Awake", "child.OnEnable"};
    EXPECT_EQ(journal, expected);
}

namespace {
class Spawner : public Component {
public:
    PrefabRef prefab = MakePrefab("spawned", [](GameObject& g) {
        g.AddComponent<Recorder>("spawned");
        g.scene().CreateGameObject("spawnedChild", &g.transform()).AddComponent<Recorder>("spawnedChild");
    });
    // Limits the spawning to one frame, so the second frame's journal holds only calls on the new
    // objects.
    bool done = false;
    void Update() override {
        if (!done) {
            done = true;
            journal.push_back("spawn");
            // The entries before and after this call bracket it: whatever is recorded between
            // "spawn" and "spawned" ran inside Instantiate.
            scene().Instantiate(*prefab);
            journal.push_back("spawned");
        }
    }
};
}  // namespace

TEST_F(LifecycleTest, InstantiatedTreeIsCreatedWholeThenStartsBeforeItsNextUpdate) {
    engine.AddScene("T", [](Scene& s) { s.CreateGameObject("spawner").AddComponent<Spawner>(); });
    engine.LoadSceneNow("T");
    engine.Step();
    // Both objects are awake before either is enabled. Neither gets Start or Update in the frame
    // that created it; those come with the next Step.
    const std::vector<std::string> frame1{"spawn", "spawned.Awake", "spawnedChild.Awake", "spawned.OnEnable",
                                          "spawnedChild.OnEnable", "spawned"};
    EXPECT_EQ(journal, frame1);
    journal.clear();
    engine.Step();
    const std::vector<std::string> frame2{"spawned.Start", "spawnedChild.Start", "spawned.Update",
                                          "spawnedChild.Update"};
    EXPECT_EQ(journal, frame2);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndHandlesReadAbsent) {
    engine.AddScene("T", [](Scene& s) {
        GameObject& a = s.CreateGameObject("a");
        a.AddComponent<Recorder>("a");
        s.CreateGameObject("b").AddComponent<Recorder>("b");
    });
    engine.LoadSceneNow("T");
    engine.Step();
    // This pointer is good only until the Step below removes the object, so the later checks go
    // through the handles.
    GameObject* a = engine.scene().Find("a");
    Ref<GameObject> handle(a);
    Ref<Recorder> compHandle(a->GetComponent<Recorder>());
    journal.clear();
    engine.scene().Destroy(*a);
    EXPECT_TRUE(handle);  // still there until the frame ends
    engine.Step();
    // The destroyed object still gets its Update in this frame, and is disabled and destroyed only
    // after b has had its own.
    const std::vector<std::string> expected{"a.Update", "b.Update", "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(compHandle);
    EXPECT_EQ(handle.Get(), nullptr);
    // Get returns null for an absent object, while the arrow throws, so a caller that may hold a
    // dead handle has to test it first.
    EXPECT_THROW(handle->SetActive(true), MissingReferenceError);
    EXPECT_EQ(engine.scene().Find("a"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
    engine.AddScene("T", [](Scene& s) { s.CreateGameObject("a"); });
    engine.LoadSceneNow("T");
    Ref<GameObject> a(engine.scene().Find("a"));
    engine.scene().Destroy(*a, 1.0f);
    // 0.95 s is short of the 1 s delay, and 0.95 + 0.1 = 1.05 s is past it. The 0.05 s on either
    // side is about three frames, so rounding in the frame times does not decide the result.
    engine.RunFor(0.95);
    EXPECT_TRUE(a);
    engine.RunFor(0.1);
    EXPECT_FALSE(a);
}

namespace {
class Loader : public Component {
public:
    void Update() override {
        // The test takes one Step before clearing the journal, so the request falls in the second
        // Step, the one being checked.
        if (Time::frameCount() == 2) {
            SceneManager::LoadScene("Second");
            journal.push_back("requested");
        }
    }
};
// Created after the loader, so its Update comes later in the same frame and shows that the request
// did not cut the frame short.
class AfterLoader : public Component {
public:
    void Update() override {
        if (Time::frameCount() == 2) {
            journal.push_back("rest of frame ran");
        }
    }
};
}  // namespace

TEST_F(LifecycleTest, SceneLoadHappensAfterTheFrame) {
    engine.AddScene("First", [](Scene& s) {
        s.CreateGameObject("loader").AddComponent<Loader>();
        s.CreateGameObject("after").AddComponent<AfterLoader>();
        s.CreateGameObject("old").AddComponent<Recorder>("old");
    });
    engine.AddScene("Second", [](Scene& s) { s.CreateGameObject("new").AddComponent<Recorder>("new"); });
    engine.LoadSceneNow("First");
    engine.Step();
    journal.clear();
    engine.Step();
    // The old scene is taken down before the new one wakes, all within the same Step. There is no
    // "new.Start" yet, as it waits for the next frame.
    const std::vector<std::string> expected{"requested", "rest of frame ran", "old.Update", "old.OnDisable",
                                            "old.OnDestroy", "new.Awake", "new.OnEnable"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(engine.scene().name(), "Second");
    // Indices count from 0 in the order of the AddScene calls, so the second scene has 1.
    EXPECT_EQ(engine.scene().buildIndex(), 1);
}

TEST_F(LifecycleTest, UnknownSceneLogsAnErrorAndChangesNothing) {
    LogCapture log;
    engine.AddScene("Only", [](Scene& s) { s.CreateGameObject("x"); });
    engine.LoadSceneNow("Only");
    // Only index 0 exists here, so both the name and the 7 are unknown. Each request returns false
    // and logs one error, which makes the two counted below.
    EXPECT_FALSE(engine.RequestLoad("Nowhere"));
    EXPECT_FALSE(engine.RequestLoad(7));
    engine.Step();
    EXPECT_EQ(engine.scene().name(), "Only");
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);
}

namespace {
class Faulty : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};
}  // namespace

TEST_F(LifecycleTest, AnExceptionInAHandlerIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    engine.AddScene("T", [](Scene& s) {
        s.CreateGameObject("bad").AddComponent<Faulty>();
        s.CreateGameObject("good").AddComponent<Recorder>("good");
    });
    engine.LoadSceneNow("T");
    engine.Step();
    // The throwing object was created first, so this entry shows that the loop went on to the next
    // component after the exception.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "good.Update"), journal.end());
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The one message has to lead to the fault: it names the class and handler, the object, and
    // the exception's own text.
    EXPECT_NE(errors[0].find("Faulty.Update"), std::string::npos);
    EXPECT_NE(errors[0].find("'bad'"), std::string::npos);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}
