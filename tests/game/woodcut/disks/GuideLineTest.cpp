/*
 * Checks the helpers around a live cut one at a time: the line of dots, the sweeper that knocks
 * pieces away and the marker laid on the surface below. The full disk phase is switched off, so a
 * test puts its few objects into `extra`, and Load then builds the scene and runs its first frame.
 * Activate publishes the event that moves the dot line and opens the sweeper, while the marker
 * needs no event and is placed by running frames. The Refs to these objects are filled while
 * `extra` runs, so they can be used only after Load.
 */
#include "DiskPhaseScene.h"

#include "game/woodcut/GameConstants.h"

#include <cmath>

namespace {
using EventAggregation::EventAggregator;
namespace Keys = GameConstants::WoodCut::Constants;

class GuideLineTest : public DiskPhaseScene {
protected:
    // Build reads this flag, so it has to be off before Load. `phase` then stays default-built and
    // must not be used in these tests.
    GuideLineTest() { diskPhase = false; }

    // A cut from (1, 2, 3) straight down `length` units, with a trigger collider.
    void AddCut(Scene& s, float length) {
        GameObject& t = s.CreateGameObject("Cut");
        t.transform().SetPosition({1.0f, 2.0f, 3.0f});
        s.CreateGameObject("Start", &t.transform());
        // The end hangs below the cut in local space: with length 1 it lies at (1, 1, 3) in the
        // world.
        s.CreateGameObject("End", &t.transform()).transform().SetLocalPosition({0.0f, -length, 0.0f});
        BoxCollider& box = t.AddComponent<BoxCollider>();
        box.isTrigger = true;
        cut = &box;
    }

    // The dots start inactive, so a dot found active later must have been switched on by the line
    // itself. Their number is the size of the pool the line can draw from.
    void AddDotLine(Scene& s, int dotCount, float step) {
        GameObject& g = s.CreateGameObject("DotLine");
        DotLine& d = g.AddComponent<DotLine>();
        d.stepBtwnDots = step;
        for (int k = 0; k < dotCount; ++k) {
            GameObject& dot = s.CreateGameObject("Dot" + std::to_string(k), &g.transform());
            dot.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // forward: down
            dot.SetActive(false);
            d.dots.emplace_back(dot);
        }
        line = &d;
    }

    // The event lives on the stack and is gone when this returns. The tests look at the result
    // without running a frame, so they rely on the listeners running inside Publish.
    void Activate(Collider& c) {
        OnNextChopTriggerActivated e;
        e.collider = &c;
        EventAggregator::Publish(e);
    }

    // Set by AddCut and AddDotLine on each load, so after a reload they point at the new scene's
    // objects.
    Ref<BoxCollider> cut;
    Ref<DotLine> line;
};

// `dots` is the size of the pool, `placed` how many of them must be showing after the activation.
struct DotCase {
    int dots;
    int placed;
};
}  // namespace

TEST_F(GuideLineTest, TheDotLineJumpsToTheNewTriggerAndLaysDotsAlongTheCut) {
    // A cut of length 1 with dots 0.25 apart takes four; a pool of three places only three.
    const DotCase cases[] = {{6, 4}, {3, 3}};
    // Each round replaces `extra` before loading again, so the second case gets a new line with
    // its own pool and no dots left over from the first.
    for (const DotCase& c : cases) {
        extra = [&](Scene& s) {
            AddCut(s, 1.0f);
            AddDotLine(s, c.dots, 0.25f);
        };
        Load();
        Activate(*cut);
        EXPECT_EQ(line->transform().position(), Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(line->CutStart(), Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(line->CutEnd(), Vector3(1.0f, 1.0f, 3.0f));
        for (int k = 0; k < c.dots; ++k) {
            const GameObject& dot = *line->dots[static_cast<size_t>(k)];
            // With six dots the places are y 2.0, 1.75, 1.5 and 1.25. The end itself at 1.0 gets
            // none, so dots 4 and 5 stay hidden.
            EXPECT_EQ(dot.activeSelf(), k < c.placed) << "dot " << k;
            if (k < c.placed) {
                const Vector3 p = dot.transform().position();
                EXPECT_NEAR(p.x, 1.0f, 1e-5f);
                EXPECT_NEAR(p.y, 2.0f - 0.25f * static_cast<float>(k), 1e-5f) << "dot " << k;
                EXPECT_NEAR(p.z, 3.0f, 1e-5f);
            }
        }
        EventAggregator::Publish<OnDiskChopFinished>();
        for (const Ref<GameObject>& dot : line->dots) {
            EXPECT_FALSE(dot->activeSelf());
        }
    }
}

TEST_F(GuideLineTest, DotsCrawlTowardTheEndAndStartOverThere) {
    extra = [&](Scene& s) {
        AddCut(s, 1.0f);
        AddDotLine(s, 2, 0.25f);
    };
    Load();
    // This frame runs with a line that has never been given a cut, so the dots must stay at the
    // origin where they were created.
    engine.Step();
    EXPECT_EQ(line->dots[0]->transform().position(), Vector3::zero()) << "no cut yet: nothing crawls";

    Activate(*cut);
    Transform& nearEnd = line->dots[1]->transform();
    // The dot is put 0.006 above the end at y 1.0, already inside the 0.01 limit, so a single
    // frame must send it back.
    nearEnd.SetPosition({1.0f, 1.006f, 3.0f});
    engine.Step();
    // One frame moves a dot by 1/200, here from 2.0 to 1.995.
    EXPECT_NEAR(line->dots[0]->transform().position().y, 2.0f - 1.0f / 200.0f, 1e-5f);
    EXPECT_EQ(nearEnd.position(), Vector3(1.0f, 2.0f, 3.0f)) << "within 0.01 of the end: back to the start";
}

TEST_F(GuideLineTest, TheSweeperOpensAtTheTriggersHeightForHalfASecondPerActivation) {
    Ref<BoxCollider> high;
    Ref<BoxCollider> low;
    Ref<BoxCollider> volume;
    extra = [&](Scene& s) {
        for (const float y : {3.0f, 1.5f}) {
            GameObject& t = s.CreateGameObject("Trigger");
            t.transform().SetPosition({7.0f, y, 9.0f});
            (y > 2.0f ? high : low) = &t.AddComponent<BoxCollider>();
        }
        GameObject& sweeper = s.CreateGameObject("Sweeper");
        // The sweeper's x and z differ from the triggers' 7 and 9, so the checks below show that
        // only the height is taken over.
        sweeper.transform().SetPosition({-2.0f, 0.0f, 4.0f});
        volume = &sweeper.AddComponent<BoxCollider>();
        volume->isTrigger = true;
        volume->SetEnabled(false);
        sweeper.AddComponent<WoodsCleaner>();
    };
    Load();
    EXPECT_FALSE(volume->enabled());
    Activate(*high);
    EXPECT_EQ(volume->transform().position(), Vector3(-2.0f, 3.0f, 4.0f));
    EXPECT_TRUE(volume->enabled());

    // The second activation comes 0.3 s into the first one's half second, while the volume is
    // still open.
    engine.RunFor(0.3);
    Activate(*low);
    EXPECT_EQ(volume->transform().position(), Vector3(-2.0f, 1.5f, 4.0f));
    EXPECT_TRUE(volume->enabled());
    // The first activation's half second ends now, though the second has just reopened it.
    engine.RunFor(0.22);
    EXPECT_FALSE(volume->enabled());
    // By now about 1.02 s have passed since the first activation and 0.72 s since the second, so
    // both half seconds are over.
    engine.RunFor(0.5);
    EXPECT_FALSE(volume->enabled());
}

TEST_F(GuideLineTest, TheSweeperKnocksLoosePiecesToTheLeft) {
    Ref<Rigidbody> loose;
    Ref<Rigidbody> fixed;
    Ref<Rigidbody> stranger;
    Ref<BoxCollider> trigger;
    extra = [&](Scene& s) {
        // Builds a body that differs from the others just in tag, place and being kinematic.
        // Gravity is off so that it stays level with the sweeper and the push is the one thing
        // that can change its velocity.
        const auto body = [&](const char* name, const char* tag, float x, bool kinematic) {
            GameObject& g = s.CreateGameObject(name);
            g.tag = tag;
            g.transform().SetPosition({x, 0.0f, 0.0f});
            Rigidbody& rb = g.AddComponent<Rigidbody>();
            rb.SetUseGravity(false);
            rb.SetIsKinematic(kinematic);
            g.AddComponent<BoxCollider>().size = {0.2f, 0.2f, 0.2f};
            return &rb;
        };
        loose = body("Loose", Keys::TagTreePart.c_str(), -1.0f, false);
        fixed = body("Fixed", Keys::TagTreePart.c_str(), 0.0f, true);
        stranger = body("Stranger", "Untagged", 1.0f, false);
        GameObject& t = s.CreateGameObject("Trigger");
        trigger = &t.AddComponent<BoxCollider>();
        trigger->isTrigger = true;
        // The trigger is at height 0, so the sweeper stays level with the bodies when it opens,
        // and at z 30 it is well clear of them.
        trigger->transform().SetPosition({0.0f, 0.0f, 30.0f});
        GameObject& sweeper = s.CreateGameObject("Sweeper");
        BoxCollider& v = sweeper.AddComponent<BoxCollider>();
        v.isTrigger = true;
        // Four wide around the origin, the volume spans x from -2 to 2 and so holds all three
        // bodies at -1, 0 and 1.
        v.size = {4.0f, 1.0f, 1.0f};
        v.SetEnabled(false);
        sweeper.AddComponent<WoodsCleaner>();
    };
    Load();
    engine.StepFrames(3);
    EXPECT_FLOAT_EQ(loose->velocity().x, 0.0f) << "nothing is pushed while the sweeper is closed";
    // The bodies already lie inside the volume, so the push has to come from its opening and not
    // from anything moving into it.
    Activate(*trigger);
    engine.StepFrames(3);
    EXPECT_NEAR(loose->velocity().x, -25.0f, 0.01f);
    EXPECT_FLOAT_EQ(fixed->velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(stranger->velocity().x, 0.0f);
}

TEST_F(GuideLineTest, TheCrosshairLiesOnTheSurfaceBelowAndStaysWhenThereIsNone) {
    Ref<Crosshair> crosshair;
    extra = [&](Scene& s) {
        GameObject& slope = s.CreateGameObject("Slope");
        slope.transform().SetEulerAngles({0.0f, 0.0f, 30.0f});
        slope.AddComponent<BoxCollider>().size = {4.0f, 0.2f, 4.0f};
        GameObject& caster = s.CreateGameObject("Caster");
        caster.transform().SetPosition({0.0f, 1.5f, 0.0f});
        GameObject& marker = s.CreateGameObject("Marker");
        // Far from the slope, so the marker can pass the checks only if the crosshair has moved
        // it.
        marker.transform().SetPosition({9.0f, 9.0f, 9.0f});
        crosshair = &caster.AddComponent<Crosshair>();
        crosshair->caster = &caster;
        crosshair->crosshair = &marker;
    };
    Load();
    const Transform& marker = crosshair->crosshair->transform();
    const Vector3 normal = Quaternion::Euler(0.0f, 0.0f, 30.0f) * Vector3::up();
    // The slope's top face passes 0.1 above the origin along its normal.
    EXPECT_NEAR(marker.position().x, 0.0f, 1e-4f);
    // The normal is about (-0.5, 0.866, 0), so straight above the origin the face lies at 0.1 /
    // 0.866, about 0.115. From the caster at 1.5 that is some 1.385 down, within reach.
    EXPECT_NEAR(marker.position().y, 0.1f / normal.y, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(marker.up(), normal), 1.0f, 1e-4f);
    EXPECT_TRUE(crosshair->hit.collider);

    // More than two units of nothing below: the marker stays put.
    const Vector3 last = marker.position();
    // From 2.5 the face is about 2.385 down, out of reach, although the slope is still there.
    crosshair->caster->transform().SetPosition({0.0f, 2.5f, 0.0f});
    engine.Step();
    EXPECT_EQ(marker.position(), last);
}
