/*
 * Tests bars whose finish channel belongs to the single bar object, so an owner hears its own bar
 * and no other. AddEnemy builds an owner with a bar on a child object; the owner subscribes in
 * OnEnable, sends the range in Start and passes its remaining health on with every hit. When that
 * health reaches the end of the range, the bar calls the owner back. Further tests extend, replace
 * or omit the handler list.
 */
#include "game/progress/GOLineProgressBar.h"

#include "game/progress/ExampleGOLineProgressBar.h"
#include "game/progress/ProgressTestScene.h"
#include "game/progress/examples/ExampleGOWithHealth.h"

#include <vector>

namespace {
using namespace ProgressTesting;
// An owner that counts its bar's finishes and records whether the bar was already finished.
class Enemy : public Component {
public:
    // OnEnable dereferences this unchecked, so it must be set before the component is enabled;
    // AddEnemy does that during the scene build.
    Ref<ExampleGOLineProgressBar> healthBar;
    float hp = 3.0f;
    int deaths = 0;
    bool barFinishedAtDeath = false;

    void OnEnable() override { healthBar->OnProgressFinished().Add(this, &Enemy::Death); }
    void OnDisable() override {
        // The bar sits on another object and may be gone before its owner is disabled, so the
        // reference is tested first.
        if (healthBar) {
            healthBar->OnProgressFinished().Remove(this, &Enemy::Death);
        }
    }
    // Current equals maximum, which makes the bar count down and finish at 0.
    void Start() override { healthBar->Initialize(0.0f, hp, hp); }
    void Hit(float damage) {
        hp -= damage;
        healthBar->UpdateCurrentProgress(hp);
    }
    void Death() {
        ++deaths;
        barFinishedAtDeath = healthBar->Finished();
    }
};

// Owner needs a healthBar member that takes a pointer to the bar. The child is named after the
// owner plus " health", and both Get and the expected log lines depend on that name.
template <typename Owner>
Owner& AddEnemy(Scene& s, const std::string& name) {
    GameObject& go = s.CreateGameObject(name);
    GameObject& barObject = s.CreateGameObject(name + " health", &go.transform());
    Image& image = barObject.AddComponent<Image>();
    auto& bar = barObject.AddComponent<ExampleGOLineProgressBar>();
    bar.progressBarImage = &image;
    Owner& owner = go.AddComponent<Owner>();
    owner.healthBar = &bar;
    return owner;
}

using ProgressObjectBarTest = ProgressSceneTest;
}  // namespace

TEST_F(ProgressObjectBarTest, BarsOfTwoObjectsFillAndFinishIndependently) {
    Load([](Scene& s) {
        AddEnemy<Enemy>(s, "Wolf");
        // hp is changed during the build, before Start reads it, so this bar runs from 2 to 0.
        AddEnemy<Enemy>(s, "Fox").hp = 2.0f;
    });
    auto& wolf = Get<Enemy>("Wolf");
    auto& fox = Get<Enemy>("Fox");
    EXPECT_TRUE(log.Contains("Initialized Wolf health with Values (click for full details)"
                             "\n MinValue = 0, MaxValue = 3, CurrentValue = 3."
                             "\n Is this progress decreasing?=True."
                             "\n Is this progress visual reverted?= False"));
    // 3 - 1.5 leaves 1.5 of 3, a fill of 0.5; the other bar must stay full.
    wolf.Hit(1.5f);
    EXPECT_FLOAT_EQ(Get<Image>("Wolf health").fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Get<Image>("Fox health").fillAmount(), 1.0f);

    fox.Hit(2.0f);
    // The first hit brought hp to 0 and finished the bar. This one takes it to -1, and Death must
    // not run a second time.
    fox.Hit(1.0f);
    EXPECT_EQ(fox.deaths, 1);
    EXPECT_FALSE(fox.barFinishedAtDeath) << "handlers run before the bar is marked finished";
    EXPECT_TRUE(fox.healthBar->Finished());
    EXPECT_EQ(wolf.deaths, 0);
    EXPECT_FALSE(wolf.healthBar->Finished());
    EXPECT_EQ(log.Count("Finish was triggered in Fox health with CurrentProgress() == 0"), 1);

    wolf.Hit(1.5f);
    EXPECT_EQ(wolf.deaths, 1);
    EXPECT_EQ(fox.deaths, 1);
}

TEST_F(ProgressObjectBarTest, HandlerListAppendsOnAddAndIsReplacedOnAssignment) {
    struct Watcher {
        int heard = 0;
        void Hear() { ++heard; }
    };
    Load([](Scene& s) { AddEnemy<Enemy>(s, "Wolf"); });
    auto& wolf = Get<Enemy>("Wolf");
    ExampleGOLineProgressBar& bar = *wolf.healthBar;
    Watcher appended;
    bar.OnProgressFinished().Add(&appended, &Watcher::Hear);
    // One handler is the enemy's own Death, added in OnEnable; the other is the watcher.
    EXPECT_EQ(bar.OnProgressFinished().Count(), 2);

    Watcher replacing;
    ProgressChannel<> onlyReplacing;
    onlyReplacing.Add(&replacing, &Watcher::Hear);
    // Assignment drops the whole old list, including Death, so the bar finishes below without the
    // enemy counting a death.
    bar.SetOnProgressFinished(onlyReplacing);
    wolf.Hit(3.0f);
    EXPECT_EQ(replacing.heard, 1);
    EXPECT_EQ(appended.heard, 0);
    EXPECT_EQ(wolf.deaths, 0);
    EXPECT_TRUE(bar.Finished());
}

TEST_F(ProgressObjectBarTest, NoHandlerStillFinishes) {
    Load([](Scene& s) {
        GameObject& go = s.CreateGameObject("Bar");
        go.AddComponent<GOLineProgressBar>();
    });
    auto& bar = Get<GOLineProgressBar>("Bar");
    // Starting at 1 of 4, below the maximum, makes this bar count up, so it finishes at 4 / 4 = 1.
    bar.Initialize(0.0f, 4.0f, 1.0f);
    bar.UpdateCurrentProgress(4.0f);
    EXPECT_TRUE(bar.Finished());
    EXPECT_EQ(log.Count("Finish was triggered in Bar with CurrentProgress() == 1"), 1);
}

TEST_F(ProgressObjectBarTest, HealthExampleDrivesItsOwnBar) {
    Load([](Scene& s) {
        auto& sheep = AddEnemy<ExampleGOWithHealth>(s, "Sheep");
        sheep.maxHP = 4.0f;
        sheep.currentHP = 4.0f;
    });
    auto& sheep = Get<ExampleGOWithHealth>("Sheep");
    sheep.ApplyDamage(4.0f);
    EXPECT_TRUE(sheep.healthBar->Finished());
    EXPECT_EQ(log.Count("Finish was triggered in Sheep health with CurrentProgress() == 0"), 1);
    // Deactivating the owner must take its handler off the bar again, which leaves the list empty.
    engine.scene().Find("Sheep")->SetActive(false);
    EXPECT_TRUE(sheep.healthBar->OnProgressFinished().Empty());
}
