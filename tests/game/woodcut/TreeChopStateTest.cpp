/*
 * Checks the tree phase from the first blow to the fall: the hit points drawn on loading, the
 * damage pop-up, the parts that come off and the change to the next state. Hit() stands in for a
 * whole swing by stopping the bar where it yields the wanted damage and telling the state that the
 * axe has arrived. The state is a single shared instance, so each test loads the scene first to
 * give it a new tree.
 */
#include "WoodCutTestScene.h"

#include "core/pool/PooledObject.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/log/Format.h"
#include "engine/random/Random.h"
#include "game/woodcut/WoodsChopState.h"

#include <cmath>

namespace {
class TreeChopStateTest : public WoodCutTestScene {
protected:
    // A swing that stopped the bar at `damage` reaches the tree.
    void Hit(int damage) {
        // Damage is the power less the distance from zero, so with the default power of 40 a
        // damage of 31 needs the bar at 9. Damages from 0 to 40 can be asked for this way.
        StopBarAt(40.0f - static_cast<float>(damage));
        TreeChopState::Instance().OnAxeTriggered(*tree);
    }

    DamageText* ShownPopUp() { return engine.scene().FindObjectOfType<DamageText>(); }

    int CameraState() const {
        return Camera::main()->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).shortNameHash;
    }
};

struct ColourCase {
    int damage;
    Color colour;
};
}  // namespace

TEST_F(TreeChopStateTest, HitPointsAreWholeNumbersFrom120To199) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // The seed has to be set before loading, since the hit points are drawn while the scene
        // loads.
        Random::InitState(seed);
        Load();
        const float hp = TreeChopState::Instance().maxHp;
        ASSERT_GE(hp, 120.0f) << "seed " << seed;
        ASSERT_LE(hp, 199.0f) << "seed " << seed;
        ASSERT_EQ(hp, std::floor(hp)) << "seed " << seed;
        ASSERT_TRUE(log.Contains("<color=red>Tree HP = </color>" + Str(hp)));
        ASSERT_TRUE(log.Contains("<color=red>currentHpIndicator = </color>" + Str(hp)));
    }
}

TEST_F(TreeChopStateTest, TheDamagePopUpIsColouredByTheDamageAndPlacedByTheAnchor) {
    // 7 and 8 lie on either side of one colour change, 31 and 32 on either side of another. The
    // colour for 31 has components above 1, which the label must keep unclamped.
    const ColourCase cases[] = {
        {0, Color::red()},
        {7, Color::red()},
        {8, Color{1.0f, 0.64f, 0.0f, 1.0f}},
        {16, Color::yellow()},
        {31, Color{0.5f, 1.5f, 0.5f, 2.0f}},
        {32, Color::green()},
    };
    for (const ColourCase& c : cases) {
        // A new scene for each colour leaves just one pop-up to be found and a tree that has not
        // been hit.
        Load();
        log.Clear();
        Hit(c.damage);
        EXPECT_TRUE(log.Contains(Format("Damage applied to tree == {0}", {Str(c.damage)})));
        DamageText* popUp = ShownPopUp();
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->Label()->text, Str(c.damage));
        EXPECT_EQ(popUp->Label()->color, c.colour) << "damage " << c.damage;
        // The anchor stands at (0, 3, 5), so the pop-up is expected a third of a unit to the side,
        // 1.5 higher and 1 less in z.
        const Vector3 at = popUp->transform().position();
        EXPECT_NEAR(at.x, 1.0f / 3.0f, 1e-5f);
        EXPECT_NEAR(at.y, 4.5f, 1e-5f);
        EXPECT_NEAR(at.z, 4.0f, 1e-5f);
        EXPECT_EQ(CameraState(), AnimatorHash("SimpleShake"));
    }
}

TEST_F(TreeChopStateTest, ThePopUpGoesBackToItsPoolWhenItsAnimationEnds) {
    Load();
    Hit(20);
    DamageText* first = ShownPopUp();
    ASSERT_NE(first, nullptr);
    const Ref<GameObject> object = first->gameObject();
    // The pop-up's clip calls Deactivate at 0.5 s, so after 0.6 s it must be parked.
    engine.RunFor(0.6);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(object->GetComponent<PooledObject>()->IsParked());
    Hit(21);
    EXPECT_TRUE(object->activeSelf()) << "the parked pop-up is used again";
}

TEST_F(TreeChopStateTest, PartsComeOffByFifthsAndTheExactLastHitFellsTheTree) {
    Load();
    EventAggregation::EventAggregator::Publish<OnStartGame>();
    TreeChopState& state = TreeChopState::Instance();
    state.SetUpHitPoints(150.0f);
    struct Step {
        int damage;
        int partsOff;
    };
    // One part is 30 hit points: 149 -> 1 off, 121 -> still 1, 119 -> 2, ... 29 -> all 5 standing.
    const Step steps[] = {{1, 1}, {28, 1}, {2, 2}, {29, 2}, {1, 3}, {30, 4}, {29, 4}, {1, 5}};
    // The parts off are 5 less the whole fifths left. At 90 points three fifths are still whole
    // and 2 parts are off; one point less, 89, takes the third. In the same way 30 leaves 4 off
    // and 29 leaves 5.
    for (const Step& s : steps) {
        Hit(s.damage);
        EXPECT_EQ(PartsOff(), s.partsOff) << "at " << state.currentHp << " hit points";
        EXPECT_TRUE(tree->TreeRB()->isKinematic());
    }
    EXPECT_FLOAT_EQ(state.currentHp, 29.0f);

    int chopped = 0;
    EventAggregation::EventAggregator::Subscribe<OnTreeIsChopped>(&*tree, [&chopped] { ++chopped; });
    log.Clear();
    // The damage equals the 29 points left, so the tree falls at exactly zero, with no overshoot
    // to help.
    Hit(29);
    EXPECT_EQ(chopped, 1);
    EXPECT_EQ(PartsOff(), 5);
    EXPECT_FALSE(tree->TreeRB()->isKinematic());
    EXPECT_FALSE(tree->GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(tree->Machine()->currentState(), &WoodsChopState::Instance());
    EXPECT_EQ(CameraState(), AnimatorHash("WoodsChopState"));
    EXPECT_TRUE(
        log.Contains("In TreeHPIndicator comes zero destination after convert (int)hp. Set to 1 for last attack. "));
    EXPECT_TRUE(cutter->IsAttackAllowed()) << "for a second after the fall the cutter still swings";

    engine.RunFor(1.1);
    EXPECT_EQ(health->DestinationHp(), 1);
    EXPECT_EQ(health->CurrentHpShown(), 1.0f);
    EXPECT_EQ(engine.scene().Find("HpText")->GetComponent<Text>()->text, "1");
    // The number stops at 1 but the bar still empties: 1 of 150 points would leave a fill of about
    // 0.0067, well outside the tolerance.
    EXPECT_NEAR(health->fillBackground->fillAmount(), 0.0f, 1e-5f);
    EXPECT_FALSE(tree->TreeRB()->gameObject().activeSelf());
    EXPECT_FALSE(cutter->IsAttackAllowed());
}
