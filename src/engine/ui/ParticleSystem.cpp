/*
 * Simulates a particle emitter on the CPU. Play starts a cycle with a burst, and each frame
 * Simulate first ages and moves the live particles, then emits new ones and closes finished
 * cycles. Emission and playing are separate flags: a one-shot stops emitting at the end of its
 * duration but still plays until its last particle dies. Random draws come from the system's own
 * generator, whose state carries on from one Play to the next.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {
constexpr float kWorldGravity = 9.81f;
constexpr float kCanvasUnitsPerWorldUnit = 100.0f;

// Any unit vector not parallel to `v`, crossed, gives a basis around it.
void Perpendiculars(const Vector3& v, Vector3& a, Vector3& b) {
    // A nearly vertical v crossed with up would give almost zero length, so right is used instead.
    const Vector3 helper = std::fabs(v.y) < 0.9f ? Vector3::up() : Vector3::right();
    a = Vector3::Cross(v, helper).Normalized();
    b = Vector3::Cross(v, a).Normalized();
}
}  // namespace

void ParticleSystem::Play() {
    if (emitting) {
        return;
    }
    // Reserved up front so emitting up to the cap does not reallocate.
    if (live.capacity() < static_cast<size_t>(maxParticles > 0 ? maxParticles : 0)) {
        live.reserve(static_cast<size_t>(maxParticles));
    }
    playing = true;
    emitting = true;
    cycleTime = 0.0f;
    rateCarry = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    playing = false;
    emitting = false;
}

void ParticleSystem::Clear() {
    live.clear();
    if (!emitting) {
        playing = false;
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

// Stop must come first: Clear leaves playing set while the system is still emitting.
void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt < 0.0f) {
        dt = 0.0f;
    }
    const float g = kWorldGravity * gravityModifier * (onCanvas() ? kCanvasUnitsPerWorldUnit : 1.0f);
    const Vector3 pull{0.0f, -g * dt, 0.0f};
    // Survivors are packed to the front in place; kept never passes i, so their order holds and no
    // unread particle is overwritten.
    size_t kept = 0;
    for (size_t i = 0; i < live.size(); ++i) {
        Particle p = live[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            continue;
        }
        p.velocity += pull;
        p.position += p.velocity * dt;
        if (fadeOut) {
            // Worked from the alpha at birth, so the fade does not compound: 0.8 at half its life
            // gives 0.4.
            p.color.a = p.startAlpha * (1.0f - p.age / p.lifetime);
        }
        live[kept++] = p;
    }
    live.resize(kept);

    // Emitting after the move leaves new particles at the emitter with age 0 until the next step.
    if (emitting) {
        cycleTime += dt;
        if (rateOverTime > 0.0f) {
            // The fraction is carried over: at 30 a second and steps of 0.02, the first step
            // reaches 0.6 and emits none, the second reaches 1.2, emits one and keeps 0.2.
            rateCarry += rateOverTime * dt;
            const int n = static_cast<int>(rateCarry);
            rateCarry -= static_cast<float>(n);
            Emit(n);
        }
        // One long step can finish several cycles: with duration 1, a cycleTime of 2.5 gives two
        // bursts and leaves 0.5. A loop with no positive duration stops emitting, as it would
        // never leave this loop.
        while (emitting && cycleTime >= duration) {
            if (loop && duration > 0.0f) {
                cycleTime -= duration;
                Emit(burstCount);
            } else {
                emitting = false;
            }
        }
    }
    if (!emitting && live.empty()) {
        playing = false;
    }
}

float ParticleSystem::NextUnit() {
    // Xorshift never leaves zero, so a zero seed is replaced by a fixed constant.
    if (rngState == 0) {
        rngState = randomSeed != 0 ? randomSeed : 0x9E3779B9u;
    }
    // xorshift32: small, fast and the same on every machine.
    rngState ^= rngState << 13;
    rngState ^= rngState >> 17;
    rngState ^= rngState << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(rngState >> 8) * (1.0f / 16777216.0f);
}

Vector3 ParticleSystem::EmitterPosition() const {
    if (onCanvas()) {
        if (const auto* rt = GetComponent<RectTransform>()) {
            const Vector2 p = rt->GetCanvasPivot();
            return {p.x, p.y, 0.0f};
        }
        const Vector3 p = transform().position();
        return {p.x, p.y, 0.0f};
    }
    return transform().position();
}

Vector3 ParticleSystem::EmitterUp() const {
    if (onCanvas()) {
        const auto* rt = GetComponent<RectTransform>();
        const float degrees = rt != nullptr ? rt->GetCanvasRotation() : transform().eulerAngles().z;
        const float r = degrees * Mathf::Deg2Rad;
        // The up vector (0, 1) turned counter-clockwise by r; 90 degrees gives (-1, 0).
        return {-std::sin(r), std::cos(r), 0.0f};
    }
    return transform().up();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) {
        return;
    }
    const Vector3 origin = EmitterPosition();
    const Vector3 up = EmitterUp();
    const float cone = Mathf::Clamp(coneAngle, 0.0f, 180.0f) * Mathf::Deg2Rad;
    Vector3 side;
    Vector3 other;
    Perpendiculars(up, side, other);
    // Particles beyond maxParticles are dropped, not queued.
    for (int i = 0; i < count && static_cast<int>(live.size()) < maxParticles; ++i) {
        Vector3 dir;
        if (onCanvas()) {
            const float a = (NextUnit() * 2.0f - 1.0f) * cone;
            dir = up * std::cos(a) + Vector3{up.y, -up.x, 0.0f} * std::sin(a);
        } else {
            // Drawing the cosine evenly spreads directions evenly over the cone's cap instead of
            // crowding them round its axis.
            const float cosTheta = 1.0f - NextUnit() * (1.0f - std::cos(cone));
            const float sinTheta = std::sqrt(std::fmax(0.0f, 1.0f - cosTheta * cosTheta));
            const float phi = NextUnit() * 2.0f * Mathf::PI;
            dir = up * cosTheta + (side * std::cos(phi) + other * std::sin(phi)) * sinTheta;
        }
        Particle p;
        p.position = origin;
        // A spread of speeds scatters a burst over an area instead of one ring of dots.
        const float spread = Mathf::Clamp(speedSpread, 0.0f, 1.0f);
        // With no spread no number is drawn, so turning it on shifts the random sequence for what
        // follows.
        p.velocity = dir * (spread > 0.0f ? startSpeed * (1.0f - spread * NextUnit()) : startSpeed);
        // The product can round up to the palette's size; the modulo wraps that to index 0.
        p.color = palette.empty() ? startColor : palette[static_cast<size_t>(NextUnit() * static_cast<float>(palette.size())) % palette.size()];
        p.startAlpha = p.color.a;
        p.size = startSize;
        p.lifetime = startLifetime > 0.0f ? startLifetime : 0.0f;
        live.push_back(p);
    }
}
