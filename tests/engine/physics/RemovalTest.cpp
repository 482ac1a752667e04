#include "PhysicsScene.h"

namespace {
// Catches whatever hits it by switching the other object off, as a basket catches a fruit.
class Catcher : public Component {
public:
    int caught = 0;
    void OnCollisionEnter(const Collision& c) override {
        ++caught;
        c.gameObject->SetActive(false);
    }
};
}  // namespace

// A fast body taken out of the world by a contact handler leaves Bullet's swept contacts behind;
// a later removal in the same frame (and tearing the scene down) must not follow them. Under the
// address sanitizer this used to be a use after free.
TEST_F(PhysicsTest, FastBodyCaughtInAContactHandlerThenAnotherRemovalIsSafe) {
    Load([](Scene& s) {
        GameObject& catcher = s.CreateGameObject("Catcher");
        catcher.transform().SetPosition({0.0f, 0.0f, 0.0f});
        catcher.AddComponent<BoxCollider>().size = {2.0f, 0.2f, 2.0f};
        catcher.AddComponent<Catcher>();
        GameObject& other = s.CreateGameObject("Other");
        other.transform().SetPosition({10.0f, 0.0f, 0.0f});
        other.AddComponent<BoxCollider>();
        GameObject& ball = s.CreateGameObject("Ball");
        ball.transform().SetPosition({0.0f, 1.0f, 0.0f});
        ball.AddComponent<SphereCollider>().radius = 0.25f;
        ball.AddComponent<Rigidbody>();
    });
    GameObject& ball = Find("Ball");
    ball.GetComponent<Rigidbody>()->AddForce({0.0f, -12.0f, 0.0f}, ForceMode::VelocityChange);
    auto* catcher = Find("Catcher").GetComponent<Catcher>();
    for (int i = 0; i < 30 && catcher->caught == 0; ++i) {
        PhysicsStep();
    }
    ASSERT_EQ(catcher->caught, 1);
    EXPECT_FALSE(ball.activeSelf());
    Find("Other").SetActive(false);
    PhysicsSteps(3);
    ball.SetActive(true);
    PhysicsSteps(3);
}
