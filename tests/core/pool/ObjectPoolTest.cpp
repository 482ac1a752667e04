#include "core/events/EventAggregatorCleaner.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/PooledObject.h"
#include "core/services/InvalidOperationError.h"
#include "core/services/ServiceLocator.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        engine.AddScene("Pools", [](Scene& s) {
            s.CreateGameObject("Cleaner").AddComponent<EventAggregatorCleaner>();
            s.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
            GameObject& texts = s.CreateGameObject("Texts");
            // Parent and prefab are offset along different axes, so a copy's world position shows
            // whether both offsets were applied.
            texts.transform().SetPosition({10.0f, 0.0f, 0.0f});
            ObjectPool& pool = s.CreateGameObject("ObjectPool").AddComponent<ObjectPool>();
            auto prefab = MakePrefab("DamageText", [](GameObject& root) {
                root.name = "DamageText";
                root.transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
            });
            // Entries may be added after AddComponent because the pool's Awake reads the list only
            // later, during the scene load.
            pool.pools.push_back(Pool{&texts.transform(), prefab, "DamageText", {}});
            pool.pools.push_back(Pool{nullptr, MakePrefab("Water", [](GameObject& r) { r.name = "Water"; }), "Water", {}});
        });
        engine.LoadSceneNow("Pools");
        pool = ServiceLocator::Instance().Get<ObjectPool>();
        // Loading the scene and fetching the pool write log lines of their own. Dropping them lets
        // tests compare the complete log.
        log.Clear();
    }
    LogCapture log;
    Engine engine;
    ObjectPool* pool = nullptr;
};

}  // namespace

TEST_F(ObjectPoolTest, FirstRequestMakesAnActiveCopyUnderThePoolsParent) {
    GameObject& text = pool->GetObject("DamageText");
    EXPECT_TRUE(text.activeInHierarchy());
    EXPECT_EQ(text.name, "DamageText");
    ASSERT_NE(text.transform().parent(), nullptr);
    EXPECT_EQ(text.transform().parent()->gameObject().name, "Texts");
    // The parent gives x = 10 and the prefab's local offset gives y = 2, so the copy keeps its
    // local position when placed under the parent.
    EXPECT_FLOAT_EQ(text.transform().position().x, 10.0f);
    EXPECT_FLOAT_EQ(text.transform().position().y, 2.0f);
    // The prefab's builder adds no PooledObject, so the pool has to attach one and fill in the tag
    // and the link back to itself.
    auto* pooled = text.GetComponent<PooledObject>();
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(pooled->poolTag, "DamageText");
    EXPECT_EQ(pooled->pooler.Get(), pool);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ObjectPoolTest, ReturnedObjectsComeBackLastInFirstOut) {
    GameObject& a = pool->GetObject("DamageText");
    GameObject& b = pool->GetObject("DamageText");
    EXPECT_NE(&a, &b);
    pool->ReturnObject(a);
    pool->ReturnObject(b);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    // Counted while both objects are parked. An equal count after two requests shows that nothing
    // new was made.
    const int objects = engine.scene().ObjectCount();
    EXPECT_EQ(&pool->GetObject("DamageText"), &b);
    EXPECT_EQ(&pool->GetObject("DamageText"), &a);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_EQ(engine.scene().ObjectCount(), objects);
}

TEST_F(ObjectPoolTest, ReturningTwiceParksOnce) {
    GameObject& a = pool->GetObject("Water");
    pool->ReturnObject(a);
    // If the second return parked the object again, the next two requests would hand the same
    // object to two users.
    pool->ReturnObject(a);
    GameObject& first = pool->GetObject("Water");
    GameObject& second = pool->GetObject("Water");
    EXPECT_EQ(&first, &a);
    EXPECT_NE(&second, &a);
}

TEST_F(ObjectPoolTest, UnknownNameOrTagLogsAndThrows) {
    Pool onlyWater = pool->pools[1];
    const int objects = engine.scene().ObjectCount();
    EXPECT_THROW(pool->GetObject("Fruit"), InvalidOperationError);
    // The name is looked up before anything is created, so a failed request leaves no stray object
    // in the scene.
    EXPECT_EQ(engine.scene().ObjectCount(), objects);
    EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string>{"Threse is no pools with name Fruit"}));

    log.Clear();
    GameObject& drop = pool->GetObject("Water");
    // ReturnObject goes by the tag on the object and not by the pool it came from, so changing the
    // tag is enough to make the return fail.
    drop.GetComponent<PooledObject>()->poolTag = "Rain";
    EXPECT_THROW(pool->ReturnObject(drop), InvalidOperationError);
    // The object is switched off although the return fails. It is then parked in no pool, so the
    // next Water request gets a different one.
    EXPECT_FALSE(drop.activeSelf());
    EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string>{"Threse is no pools with tag Rain"}));
    EXPECT_NE(&pool->GetObject("Water"), &drop);
}

TEST_F(ObjectPoolTest, DelayedReturnIsDroppedWhenTheObjectWasReturnedFirst) {
    GameObject& text = pool->GetObject("DamageText");
    text.GetComponent<PooledObject>()->DelayedReturnToPool(1.0f);
    engine.RunFor(0.5);
    EXPECT_TRUE(text.activeSelf());
    pool->ReturnObject(text);
    EXPECT_EQ(&pool->GetObject("DamageText"), &text);
    // Takes the time from 0.5 s to 1.5 s, past the 1.0 s at which the first delayed return was
    // due.
    engine.RunFor(1.0);
    // Handed out again: the old pending return must not take it away from its new user.
    EXPECT_TRUE(text.activeSelf());

    // Cancelling the earlier return does not block a later one on the same object: 0.25 s is over
    // within the 0.3 s run.
    text.GetComponent<PooledObject>()->DelayedReturnToPool(0.25f);
    engine.RunFor(0.3);
    EXPECT_FALSE(text.activeSelf());
    EXPECT_EQ(&pool->GetObject("DamageText"), &text);
}

TEST(ObjectPoolSetupTest, RepeatedTagStopsSetupAtThatEntry) {
    LogSinks::SetStderr(false);
    LogCapture log;
    Engine engine;
    engine.AddScene("Pools", [](Scene& s) {
        s.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
        ObjectPool& pool = s.CreateGameObject("ObjectPool").AddComponent<ObjectPool>();
        auto prefab = MakePrefab("Fruit", [](GameObject& r) { r.name = "Fruit"; });
        pool.pools.push_back(Pool{nullptr, prefab, "Apple", {}});
        pool.pools.push_back(Pool{nullptr, prefab, "Apple", {}});
        pool.pools.push_back(Pool{nullptr, prefab, "Pear", {}});
    });
    engine.LoadSceneNow("Pools");
    // The exception from Awake is caught and logged by the engine, so the load goes on and the
    // pool can still be fetched from the locator.
    EXPECT_EQ(log.Count("Exception in ObjectPool.Awake on 'ObjectPool': An item with the same key has already been "
                        "added. Key: Apple"),
              1);
    ObjectPool* pool = ServiceLocator::Instance().Get<ObjectPool>();
    // Entries are taken in list order: the first "Apple" is usable, the second stops the setup and
    // "Pear" is not reached. The tag is only the lookup key, and the object's name comes from the
    // prefab.
    EXPECT_EQ(pool->GetObject("Apple").name, "Fruit");
    EXPECT_THROW(pool->GetObject("Pear"), InvalidOperationError);
}
