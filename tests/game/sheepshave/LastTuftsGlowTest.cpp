#include "SheepShaveTestScene.h"

#include "engine/shape/MeshShape.h"
#include "game/sheepshave/LastTuftsGlow.h"

namespace {

class LastTuftsGlowTest : public SheepShaveTestScene {
protected:
    // Sheep 1 at the shearing point with white tufts to look at, and the glow watching it.
    void Ready() {
        StartShearing();
        for (Transform* tuft : CurrentSheep().transform().children()) {
            tufts.emplace_back(&tuft->gameObject().AddComponent<MeshShape>(MeshShape::Kind::Sphere, Color::white()));
        }
        LastTuftsGlow& glow = engine.scene().CreateGameObject("Glow").AddComponent<LastTuftsGlow>();
        glow.machine = machine;
        glow.fewLeft = 3;
        engine.Step();
    }
    static bool Glowing(const MeshShape& shape) { return shape.color.b < 0.99f; }
    int GlowingOnSheep() const {
        int n = 0;
        for (const Ref<MeshShape>& t : tufts) {
            if (t && t->transform().parent() == &CurrentSheep().transform() && Glowing(*t)) {
                ++n;
            }
        }
        return n;
    }

    std::vector<Ref<MeshShape>> tufts;
};

TEST_F(LastTuftsGlowTest, OnlyTheLastFewGlowAndACutOneLooksItselfAgain) {
    Ready();
    EXPECT_EQ(GlowingOnSheep(), 0) << "a full fleece looks as it always does";

    // The top left tuft and its two neighbours off: three are left, the few that glow.
    PointAt(OnSheep(WoolSpots[2]));
    ASSERT_EQ(WoolLeft(), 3);
    engine.Step();
    EXPECT_EQ(GlowingOnSheep(), 3);

    // The rest: the sheep goes bare (and the next one walks in).
    const Ref<GameObject> first = &CurrentSheep();
    for (const Vector3& spot : WoolSpots) {
        if (first->transform().childCount() > 0) {
            PointAt(first->transform().TransformPoint(spot));
        }
    }
    ASSERT_EQ(first->transform().childCount(), 0);
    engine.Step();
    for (const Ref<MeshShape>& t : tufts) {
        ASSERT_TRUE(t);
        EXPECT_FALSE(Glowing(*t)) << "a cut tuft falls in its own colour";
        EXPECT_EQ(t->size, Vector3::one());
    }
}

}  // namespace
