#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

// Where particles live once emitted. World: world units, gravity 9.81 down, the emitter is the
// object's world position. Canvas: canvas units (1080 x 1920, y up), for effects drawn on the UI
// such as confetti; the emitter is the pivot of the object's RectTransform (else its Transform's
// x and y), and gravity is 981 canvas units per second squared, as if a world unit were 100.
enum class ParticleSpace { World, Canvas };

// One live particle; positions and velocities in the system's space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;            // now, after the fade
    float startAlpha = 1.0f;  // alpha at birth
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

// A simple emitter: a burst at the start of each cycle and an optional steady rate, particles
// thrown within a cone around the object's up direction, pulled by gravity and removed at the end
// of their lifetime. Advanced in game time in the frame update, on active objects only.
//
// A cycle lasts `duration`; a looping system starts a new cycle (and burst) each time, a one-shot
// system stops emitting and reads as not playing once its last particle has died, so a burst ends
// within duration + startLifetime.
class ParticleSystem : public Component {
public:
    Color startColor = Color::white();
    // When not empty, each particle picks one of these instead of startColor (confetti).
    std::vector<Color> palette;
    float startSize = 0.1f;
    float startSpeed = 5.0f;
    float speedSpread = 0.0f;   // each particle's speed is startSpeed times 1 - spread * [0, 1)
    float startLifetime = 1.0f;
    float duration = 1.0f;
    bool loop = false;
    int burstCount = 30;
    float rateOverTime = 0.0f;  // particles per second, on top of the burst
    float gravityModifier = 0.0f;
    float coneAngle = 25.0f;    // degrees from the up direction
    bool fadeOut = true;        // alpha falls to 0 over each particle's life
    int maxParticles = 1000;
    bool playOnAwake = false;   // plays each time the object is activated
    ParticleSpace simulationSpace = ParticleSpace::World;
    uint32_t randomSeed = 1;    // particles draw from their own sequence, not the game's

    // Starts a new cycle from its beginning, emitting the burst at once at the object's current
    // place. While a cycle is still emitting this does nothing; once a one-shot has stopped
    // emitting it starts again even if its last particles are still out (a second hit shows).
    void Play();
    // Stops emitting; particles already out live their lives.
    void Stop();
    // Removes every live particle.
    void Clear();

    bool isPlaying() const { return playing; }
    bool isEmitting() const { return emitting; }
    bool onCanvas() const { return simulationSpace == ParticleSpace::Canvas; }
    int particleCount() const { return static_cast<int>(live.size()); }
    const std::vector<Particle>& particles() const { return live; }
    // Game seconds into the current cycle.
    float time() const { return cycleTime; }

    // Advances by dt seconds; the frame update calls it with the frame time.
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit(int count);
    float NextUnit();  // uniform in [0, 1)
    Vector3 EmitterPosition() const;
    Vector3 EmitterUp() const;

    std::vector<Particle> live;
    bool playing = false;
    bool emitting = false;
    float cycleTime = 0.0f;
    float rateCarry = 0.0f;
    uint32_t rngState = 0;
};
