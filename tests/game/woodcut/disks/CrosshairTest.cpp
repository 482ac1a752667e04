#include "DiskPhaseScene.h"

#include "engine/physics/Collider.h"

#include <cmath>

namespace {
using EventAggregation::EventAggregator;

// The disk phase as the scene builds it: the axe sweeps the trunk with the bar, and the marker
// under it must lie on the wood wherever it is, also over the live cut, whose trigger boxes
// (the cut, its insane strip, the fail triggers beside it) stand proud of the wood unseen.
class CrosshairTest : public DiskPhaseScene {};

// The top of the wood straight below x, from the pieces' own solid colliders.
std::optional<float> WoodTopAt(const WoodCutDiskPhase& phase, float x) {
    std::optional<float> top;
    for (const Ref<GameObject>& disk : phase.disks) {
        for (Transform* piece : disk->transform().children()) {
            const Collider* solid = piece->gameObject().GetComponent<Collider>();
            if (solid == nullptr || solid->isTrigger) {
                continue;
            }
            const Bounds b = solid->bounds();
            if (x >= b.min().x && x <= b.max().x) {
                top = top ? std::max(*top, b.max().y) : b.max().y;
            }
        }
    }
    return top;
}
}  // namespace

TEST_F(CrosshairTest, TheMarkerRestsOnTheWoodAlsoOverTheLiveCut) {
    Load();
    EventAggregator::Publish<OnTreeIsChopped>();
    const Transform& caster = phase.crosshairComponent->caster->transform();
    const float liveX = phase.chopTriggers[1]->transform().position().x;
    int overWood = 0;
    int overLiveCut = 0;
    // Two full strokes of the half-speed bar: the axe crosses the whole trunk and back.
    for (int frame = 0; frame < 300; ++frame) {
        engine.Step();
        const float x = caster.position().x;
        const std::optional<float> top = WoodTopAt(phase, x);
        if (!top) {
            continue;
        }
        ++overWood;
        overLiveCut += std::fabs(x - liveX) < 0.2f ? 1 : 0;
        ASSERT_TRUE(phase.crosshairComponent->hit.collider);
        EXPECT_FALSE(phase.crosshairComponent->hit.collider->isTrigger)
            << "at x " << x << " the ray stopped on " << phase.crosshairComponent->hit.collider->gameObject().name;
        EXPECT_NEAR(phase.crosshair->transform().position().y, *top, 1e-3f) << "at x " << x;
    }
    EXPECT_GT(overWood, 100);
    EXPECT_GT(overLiveCut, 2) << "the sweep passed over the live cut";
}
