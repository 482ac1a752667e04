/*
 * Runs the DropIt scene to check two things a player sees: how the pieces of a broken fruit hop
 * and roll, and how well the pull line's colour stands apart from what is behind it. The first
 * test moves the waiting fruit over the grass, lets it fall and follows the pieces frame by frame.
 * Each round also publishes a throw, so that the next round finds a new fruit to drop.
 */
#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "game/dropit/FruitController.h"
#include "game/dropit/PieceScatter.h"
#include "game/dropit/Thrower.h"
#include "game/levelflow/LevelFlowFixture.h"
#include "engine/random/Random.h"
#include "engine/shape/MeshShape.h"
#include "engine/ui/LineRenderer.h"
#include "scenes/BuildOrder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A missed fruit in the real orchard: it lands on the grass and breaks.
class PieceScatterTest : public LevelFlowFixture {
protected:
    PieceScatterTest() { RegisterGameScenes(engine); }

    void StartLevel() {
        Random::InitState(1);
        engine.LoadSceneNow("DropIt");
        engine.RunFor(2.0);  // the caption, then the first fruit on its post
    }

    std::vector<GameObject*> Pieces() {
        std::vector<GameObject*> out;
        for (GameObject* root : scene().RootObjects()) {
            // A search from position 0 can match only at the start of the name, so this is a
            // prefix test.
            if (root->name.rfind("Broken", 0) != 0 || !root->activeInHierarchy()) {
                continue;
            }
            for (Transform* child : root->transform().children()) {
                out.push_back(&child->gameObject());
            }
        }
        return out;
    }

    // Straight-line distance between the red, green and blue parts; alpha is left out.
    static float ColourDistance(const Color& a, const Color& b) {
        return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
    }
};

TEST_F(PieceScatterTest, MissedFruitsPiecesHopAndScatterOnTheGrass) {
    StartLevel();
    // Every kind, dropped beside the baskets from a throw's height.
    for (const float x : {-3.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE("dropped at x " + std::to_string(x));
        Thrower& thrower = *scene().FindObjectOfType<Thrower>();
        ASSERT_TRUE(thrower.HasActiveFruit());
        FruitController& fruit = *thrower.ActiveFruit().Get();
        const Vector3 landing{x, 0.0f, 8.0f};
        fruit.transform().SetPosition(landing + Vector3{0.0f, 2.0f, 0.0f});
        fruit.Fly(Vector3::zero());  // let go, no push
        EventAggregation::EventAggregator::Publish<OnThrowFruit>();  // as a throw does: the next fruit comes
        ASSERT_TRUE(RunUntil([this] { return !Pieces().empty(); }, 3.0));
        float highest = 0.0f;
        const double brokeAt = Now();
        while (Now() - brokeAt < 1.5) {
            engine.Step();
            for (GameObject* piece : Pieces()) {
                highest = std::max(highest, piece->transform().position().y);
            }
        }
        std::vector<GameObject*> pieces = Pieces();
        ASSERT_EQ(pieces.size(), 4u);
        float nearest = 1e9f;
        for (GameObject* piece : pieces) {
            const Vector3 p = piece->transform().position();
            // Height is ignored here. Keeping the smallest distance lets one check speak for all
            // four pieces: one lying 0.3 off in x and 0.4 in z is 0.5 away, right at the limit.
            nearest = std::min(nearest, std::hypot(p.x - landing.x, p.z - landing.z));
            EXPECT_LT(p.y, 0.5f) << "back on the grass";
        }
        RecordProperty("highest_piece_m_at_x_" + std::to_string(static_cast<int>(x)), std::to_string(highest));
        EXPECT_GT(highest, 0.15f) << "the pieces hop";
        EXPECT_LT(highest, 1.0f) << "and stay in view";
        EXPECT_GT(nearest, 0.5f) << "every piece has rolled away from where the fruit broke";
        // Old pieces must be gone before the next round, or its wait for pieces would end at once
        // and its count of four would be wrong.
        Run(2.0);  // the pieces are cleared away; the next fruit waits on the post
    }
}

TEST_F(PieceScatterTest, PullLineStandsOutAgainstPostGrassAndSky) {
    StartLevel();
    const Color line = Find("Dragger")->GetComponent<LineRenderer>()->color;
    const Color post = Find("Post")->GetComponent<MeshShape>()->color;
    const Color grass = Find("Ground")->GetComponent<MeshShape>()->color;
    const Color sky{0.62f, 0.80f, 0.93f, 1.0f};  // the window's clear colour
    for (const Color& behind : {post, grass, sky}) {
        // White against this sky differs by 0.38, 0.20 and 0.07, a distance of about 0.44, so a
        // white line would fail.
        EXPECT_GT(ColourDistance(line, behind), 0.6f);
    }
}

}  // namespace
