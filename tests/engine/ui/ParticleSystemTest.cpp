/*
 * Plays bursts of particles and follows their number, place, colour and motion as the engine runs.
 * Play puts the first burst out at once, without a step, and the running frames then age and move
 * it. Emitting can end while particles are still out, so emitting, playing and the particle count
 * are checked separately.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/ui/UiTestScene.h"

namespace {
class ParticleSystemTest : public UiTestScene {
protected:
    // Emits for 0.5 s with particles that live 1 s; tests rely on these two times when choosing
    // how long to run. Fields not set here keep their defaults.
    ParticleSystem& MakeBurst() {
        GameObject& g = scene().CreateGameObject("HitParticle");
        ParticleSystem& ps = g.AddComponent<ParticleSystem>();
        ps.duration = 0.5f;
        ps.startLifetime = 1.0f;
        ps.burstCount = 12;
        ps.gravityModifier = 1.0f;
        return ps;
    }
};
}  // namespace

TEST_F(ParticleSystemTest, BurstPlaysAtTheObjectAndEndsAfterDurationPlusLifetime) {
    ParticleSystem& ps = MakeBurst();
    engine.Step();
    EXPECT_FALSE(ps.isPlaying()) << "not playing on awake unless asked";

    // Place and colour are set before Play because the particles take them when they are emitted.
    ps.transform().SetPosition({2, 3, 4});
    ps.startColor = Color(0.5f, 0.25f, 1.0f, 1.0f);
    ps.Play();
    ASSERT_EQ(ps.particleCount(), 12);
    EXPECT_EQ(ps.particles()[0].position, Vector3(2, 3, 4));
    EXPECT_EQ(ps.particles()[0].color, ps.startColor);

    // 0.9 s is past the 0.5 s of emission but within the 1 s of life: nothing new comes out, all
    // 12 are still there, and so the system still plays.
    engine.RunFor(0.9);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 12);
    for (const Particle& p : ps.particles()) {
        EXPECT_LT(p.velocity.y, ps.startSpeed) << "gravity pulls every particle down";
        EXPECT_LT(p.color.a, 1.0f);
    }

    // Now 1.1 s in all, longer than the 1 s that particles emitted at the start live.
    engine.RunFor(0.2);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, LoopingSystemBurstsEveryCycleUntilStopped) {
    ParticleSystem& ps = MakeBurst();
    ps.loop = true;
    // Shorter than the 0.5 s cycle, so at 0.55 s the first burst is gone and the 12 counted are
    // all from the second.
    ps.startLifetime = 0.3f;
    ps.Play();
    engine.RunFor(0.55);  // one new cycle has begun
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 12);
    engine.RunFor(2.0);
    EXPECT_TRUE(ps.isPlaying());
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    // Longer than the 0.3 s lifetime, so whatever was still out at Stop has died.
    engine.RunFor(0.4);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayAgainAfterEmittingStartsANewBurst) {
    ParticleSystem& ps = MakeBurst();
    ps.Play();
    ps.Play();  // still emitting: nothing more
    EXPECT_EQ(ps.particleCount(), 12);
    // Emission is over after 0.5 s but the particles live for 1 s, so the next Play adds 12 to the
    // 12 still out.
    engine.RunFor(0.6);
    ps.Play();  // a second chop while the first burst's particles are still out
    EXPECT_EQ(ps.particleCount(), 24);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, CanvasConfettiPlaysOnActivationAtItsRectAndStopsWhenHidden) {
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    GameObject& confetti = Ui::CreateAnchored(scene(), "Confetti", canvas.transform(), {0.5f, 1.0f}, {0, -100}, {10, 10});
    // Switched off before the component is added, so playOnAwake cannot start it until all the
    // settings below are in place.
    confetti.SetActive(false);
    ParticleSystem& ps = confetti.AddComponent<ParticleSystem>();
    ps.simulationSpace = ParticleSpace::Canvas;
    ps.playOnAwake = true;
    ps.startSpeed = 800.0f;
    ps.palette = {Color::red(), Color::green(), Color::blue()};
    ps.duration = 2.5f;

    confetti.SetActive(true);
    ASSERT_TRUE(ps.isPlaying());
    ASSERT_EQ(ps.particleCount(), 30);
    // The middle of the top edge, 100 units down: x is 1080 / 2 = 540 and y is 1920 - 100 = 1820.
    EXPECT_EQ(ps.particles()[0].position, Vector3(540, 1820, 0));
    for (const Particle& p : ps.particles()) {
        EXPECT_TRUE(p.color == Color::red() || p.color == Color::green() || p.color == Color::blue());
    }
    engine.StepFrames(10);
    for (const Particle& p : ps.particles()) {
        EXPECT_GT(p.position.y, 1820.0f) << "thrown upward in canvas units";
    }
    confetti.SetActive(false);
    // Hiding takes effect at once: no step runs before these checks.
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    ParticleSystem& a = MakeBurst();
    // Same settings, same place and neither given a seed, so both use the default one.
    ParticleSystem& b = MakeBurst();
    a.Play();
    b.Play();
    engine.StepFrames(5);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    for (int i = 0; i < a.particleCount(); ++i) {
        // Exact equality is meant: the same random draws and the same frame steps must give the
        // same floats.
        EXPECT_EQ(a.particles()[static_cast<size_t>(i)].position, b.particles()[static_cast<size_t>(i)].position);
    }
}
