/*
 * Checks that DestroyOnEnable counts its delay from the moment its object becomes active, watching
 * the object through a Ref that turns false once it is destroyed.
 */
#include "LevelFlowFixture.h"

#include "game/levelflow/DestroyOnEnable.h"

namespace {

class DestroyOnEnableTest : public LevelFlowFixture {};

TEST_F(DestroyOnEnableTest, ObjectIsGoneItsDelayAfterActivation) {
    engine.AddScene("Empty", [](Scene&) {});
    engine.LoadSceneNow("Empty");
    Run(1.0);
    GameObject& popup = scene().CreateGameObject("Popup");
    // Inactive before the component is added, so the creation cannot start the delay.
    popup.SetActive(false);
    popup.AddComponent<DestroyOnEnable>().delay = 1.5f;
    const Ref<GameObject> handle = popup;
    Run(1.0);
    EXPECT_TRUE(handle) << "the delay counts from the activation, not the creation";
    popup.SetActive(true);
    const double shownAt = Now();
    Run(1.45);
    EXPECT_TRUE(handle);
    // Runs to one fixed frame past the deadline, since the object can go only on a whole frame.
    Run(shownAt + 1.5 + engine.fixedFrameTime - Now());
    EXPECT_FALSE(handle);
}

}  // namespace
