#include "core/events/EventAggregator.h"
#include "core/events/EventAggregatorCleaner.h"
#include "core/events/Events.h"
#include "core/services/InvalidOperationError.h"
#include "core/services/Service.h"
#include "core/services/ServiceLocator.h"
#include "core/services/ServiceRequester.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using EventAggregation::EventAggregator;

namespace {

class LevelManager : public Service {
public:
    // The template argument supplies both the key and the type that Get later checks, so each
    // service has to name its own class here.
    void RegisterService() override { ServiceLocator::Instance().Register<LevelManager>(this); }
};

class UIManager : public Service {
public:
    void RegisterService() override { ServiceLocator::Instance().Register<UIManager>(this); }
};

// A service base that never registers, as a stage manager without its own override.
class QuietService : public Service {};

namespace woodcut {
// Differs from fruit::Counter only by namespace, so that two unrelated classes yield the same
// short name.
class Counter : public Service {
public:
    void RegisterService() override { ServiceLocator::Instance().Register<Counter>(this); }
};
}  // namespace woodcut
namespace fruit {
class Counter : public Service {
public:
    void RegisterService() override { ServiceLocator::Instance().Register<Counter>(this); }
};
}  // namespace fruit

// Follows the activation convention: fetch services, then subscribe.
class Requester : public Component, public ServiceRequester, public EventAggregation::IEventSubscriber {
public:
    void OnEnable() override {
        // Has to come first: if the fetch throws, the subscription below is not reached and a
        // requester without its services hears no events.
        CacheNecessaryService();
        SubscribeToNecessaryEvents();
    }
    void CacheNecessaryService() override { levelManager = ServiceLocator::Instance().Get<LevelManager>(); }
    void SubscribeToNecessaryEvents() override { EventAggregator::Subscribe<OnFinish>(this, &Requester::Heard); }
    void Heard() { ++heard; }
    Ref<LevelManager> levelManager;
    int heard = 0;
};

class ServiceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        EventAggregator::Reset();
    }
    void TearDown() override { EventAggregator::Reset(); }
    void Load(Engine::SceneBuilder builder) {
        // The count before adding makes the name unique, and the count after adding gives the
        // index. The first call adds "T0" and loads index 0, a second adds "T1" and loads index 1.
        engine.AddScene("T" + std::to_string(engine.SceneCount()), std::move(builder));
        engine.LoadSceneNow(engine.SceneCount() - 1);
    }
    // Static, so that the captureless scene builders in the tests can call it without a fixture
    // object.
    static void AddRegistry(Scene& s) {
        s.CreateGameObject("Cleaner").AddComponent<EventAggregatorCleaner>();
        s.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
    }
    LogCapture log;
    Engine engine;
};

}  // namespace

TEST_F(ServiceLocatorTest, RegistryStartsBeforeAnyRequesterIsActivated) {
    Load([](Scene& s) {
        // The requester sits before the registry and the service in the scene.
        s.CreateGameObject("Requester").AddComponent<Requester>();
        AddRegistry(s);
        s.CreateGameObject("LevelManager").AddComponent<LevelManager>();
    });
    auto* requester = engine.scene().FindObjectOfType<Requester>();
    EXPECT_EQ(requester->levelManager.Get(), engine.scene().FindObjectOfType<LevelManager>());
    // The complete log shows the order: the service is added before the requester asks for it,
    // although the requester was created first.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "<color=green> Added new service : LevelManager </color>",
                                  "<color=red> LevelManager has been requested from ServiceLocator. </color>"}));
    EventAggregator::Publish<OnFinish>();
    EXPECT_EQ(requester->heard, 1);
}

TEST_F(ServiceLocatorTest, SecondServiceUnderOneNameIsRefusedAndTheFirstStays) {
    Load([](Scene& s) {
        AddRegistry(s);
        s.CreateGameObject("First").AddComponent<LevelManager>();
        s.CreateGameObject("Second").AddComponent<LevelManager>();
        // Registers nothing and causes no message, so the error list below holds only the refusal
        // of the second LevelManager.
        s.CreateGameObject("Quiet").AddComponent<QuietService>();
    });
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "Attempted to register service of type LevelManager which is already registered with the ServiceLocator."}));
    // Asking twice shows that the refused registration did not displace the first service, and
    // that each fetch writes its own request line, hence the count of 2.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ServiceLocator::Instance().Get<LevelManager>()->name(), "First");
    }
    EXPECT_EQ(log.Count("<color=red> LevelManager has been requested from ServiceLocator. </color>"), 2);
    EXPECT_FALSE(ServiceLocator::Instance().IsRegistered("QuietService"));
}

TEST_F(ServiceLocatorTest, ServiceOnAnInactiveObjectIsNeverRegistered) {
    Load([](Scene& s) {
        AddRegistry(s);
        // Switched off inside the builder, so the object is already inactive when the registry
        // collects the services.
        s.CreateGameObject("LevelManager").AddComponent<LevelManager>().gameObject().SetActive(false);
    });
    // The true argument makes the search include inactive objects. Activating the service now does
    // not register it, so the fetch below still fails.
    engine.scene().FindObjectOfType<LevelManager>(true)->gameObject().SetActive(true);
    log.Clear();
    EXPECT_THROW(ServiceLocator::Instance().Get<LevelManager>(), InvalidOperationError);
    EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string>{"LevelManager not registered with ServiceLocator"}));
}

TEST_F(ServiceLocatorTest, FailedFetchLogsNamingTheRequesterAndSkipsItsSubscriptions) {
    Load([](Scene& s) {
        AddRegistry(s);
        s.CreateGameObject("Requester").AddComponent<Requester>();
    });
    EXPECT_TRUE(log.Contains("LevelManager not registered with ServiceLocator"));
    // The engine catches what OnEnable throws and logs it with the component, the method and the
    // object, which is how the requester gets named.
    EXPECT_EQ(log.Count("Exception in Requester.OnEnable on 'Requester': LevelManager not registered with ServiceLocator"),
              1);
    // The fetch threw before the subscription was made, so this event does not reach the
    // requester.
    EventAggregator::Publish<OnFinish>();
    EXPECT_EQ(engine.scene().FindObjectOfType<Requester>()->heard, 0);
}

TEST_F(ServiceLocatorTest, SceneWithoutLocatorMakesOneOnFirstRequest) {
    Load([](Scene& s) {
        s.CreateGameObject("UIManager").AddComponent<UIManager>();
        s.CreateGameObject("LevelManager").AddComponent<LevelManager>();
    });
    // With no locator in the scene nothing calls RegisterService, so loading leaves the log empty.
    EXPECT_TRUE(log.Entries().empty());
    ServiceLocator& first = ServiceLocator::Instance();
    // The first line says in Russian that the scene had no such singleton and one was created by
    // force. The new locator then registers the services already present, in scene order.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "В сцене не найдено синглтонаServiceLocator, поэтому он был создан принудительно",
                                  "<color=green> Added new service : UIManager </color>",
                                  "<color=green> Added new service : LevelManager </color>"}));
    EXPECT_EQ(first.name(), "[SINGLETON] ServiceLocator");
    EXPECT_EQ(engine.scene().FindObjectsOfType<ServiceLocator>().size(), 1u);

    log.Clear();
    // A second request returns the same object and neither creates nor registers anything.
    EXPECT_EQ(&ServiceLocator::Instance(), &first);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ServiceLocatorTest, NextSceneGetsARegistryOfItsOwn) {
    Load([](Scene& s) {
        AddRegistry(s);
        s.CreateGameObject("LevelManager").AddComponent<LevelManager>();
    });
    // Asks for the registry while the first scene is loaded, so that a reference remembered from
    // here would be stale after the next load.
    ServiceLocator::Instance();
    Load([](Scene& s) {
        AddRegistry(s);
        s.CreateGameObject("UIManager").AddComponent<UIManager>();
    });
    ServiceLocator& current = ServiceLocator::Instance();
    // The instance must be the locator placed in the second scene, not the earlier one and not one
    // created by force.
    EXPECT_EQ(&current, engine.scene().FindObjectOfType<ServiceLocator>());
    EXPECT_FALSE(current.IsRegistered("LevelManager"));
    EXPECT_TRUE(current.IsRegistered("UIManager"));
    EXPECT_FALSE(log.Contains("В сцене не найдено синглтонаServiceLocator, поэтому он был создан принудительно"));
}

TEST_F(ServiceLocatorTest, ClassesSharingAShortNameShareOneKey) {
    Load([](Scene& s) {
        AddRegistry(s);
        // Comes first in the scene and so takes the key "Counter". The fruit class is then refused
        // as already registered.
        s.CreateGameObject("Wood").AddComponent<woodcut::Counter>();
        s.CreateGameObject("Fruit").AddComponent<fruit::Counter>();
    });
    EXPECT_EQ(log.Count("<color=green> Added new service : Counter </color>"), 1);
    EXPECT_EQ(log.Count("Attempted to register service of type Counter which is already registered with the ServiceLocator."), 1);
    EXPECT_EQ(ServiceLocator::Instance().Get<woodcut::Counter>()->name(), "Wood");
    // The entry is found under the other class, but it is not one.
    EXPECT_THROW(ServiceLocator::Instance().Get<fruit::Counter>(), InvalidCastError);
}

TEST_F(ServiceLocatorTest, UnregisterRemovesSilentlyAndComplainsAboutAbsentNames) {
    Load([](Scene& s) {
        AddRegistry(s);
        s.CreateGameObject("UIManager").AddComponent<UIManager>();
    });
    log.Clear();
    ServiceLocator::Instance().Unregister<UIManager>();
    EXPECT_TRUE(log.Entries().empty());
    // The same call again, now with no entry left: it logs an error and does not throw.
    ServiceLocator::Instance().Unregister<UIManager>();
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "Attempted to unregister service of type UIManager which is not registered with the ServiceLocator."}));
}

TEST_F(ServiceLocatorTest, DestroyedServiceIsNotHandedOut) {
    Load([](Scene& s) {
        AddRegistry(s);
        s.CreateGameObject("UIManager").AddComponent<UIManager>();
    });
    engine.scene().Destroy(engine.scene().FindObjectOfType<UIManager>()->gameObject());
    engine.Step();
    // The entry outlives the object, so the fetch fails with a different exception from the one
    // for a name that was not registered.
    EXPECT_THROW(ServiceLocator::Instance().Get<UIManager>(), MissingReferenceError);
}
