#include "bots/Bot.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every bot opens its frame through the base: nothing without a scene, and a fresh start once per
// loaded scene, however that scene changes meanwhile.
namespace {
class ProbeBot : public Bot {
public:
    std::vector<std::string> seen;

protected:
    void StartScene(Scene& scene, double now) override { seen.push_back("start " + scene.name() + " at " + Str(now)); }
    void Play(Scene& scene, double /*now*/, InputState& /*input*/) override { seen.push_back("play " + scene.name()); }
};

class BotTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        engine.AddScene("A", [](Scene& s) {
            s.CreateGameObject("first");
            s.CreateGameObject("second");
        });
        engine.AddScene("B", [](Scene& s) { s.CreateGameObject("only"); });
    }
    void Think() { bot.Think(engine, engine.input()); }
    Engine engine;
    ProbeBot bot;
};
}  // namespace

TEST_F(BotTest, WithoutASceneItDoesNothing) {
    Think();
    EXPECT_TRUE(bot.seen.empty());
}

TEST_F(BotTest, StartsOnceInASceneThenPlaysEveryFrame) {
    engine.LoadSceneNow("A");
    engine.StepFrames(3);
    Think();
    Think();
    const std::vector<std::string> expected{"start A at " + Str(engine.time().time), "play A", "play A"};
    EXPECT_EQ(bot.seen, expected);
}

TEST_F(BotTest, EveryLoadStartsAfreshAReloadOfTheSameSceneToo) {
    engine.LoadSceneNow("A");
    Think();
    engine.LoadSceneNow("A");
    Think();
    engine.LoadSceneNow("B");
    Think();
    Think();
    const std::vector<std::string> expected{"start A at 0", "play A", "start A at 0", "play A",
                                            "start B at 0", "play B", "play B"};
    EXPECT_EQ(bot.seen, expected);
}

TEST_F(BotTest, ObjectsComingAndGoingAreNoNewScene) {
    engine.LoadSceneNow("A");
    Think();
    // The scene's first object was what bots used to watch for a change of scene.
    engine.scene().Destroy(*engine.scene().RootObjects().front());
    engine.scene().CreateGameObject("late");
    engine.Step();
    Think();
    const std::vector<std::string> expected{"start A at 0", "play A", "play A"};
    EXPECT_EQ(bot.seen, expected);
}
