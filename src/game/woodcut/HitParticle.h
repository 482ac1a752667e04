#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/ui/ParticleSystem.h"

// The chips that fly where a chop trigger is cut, set in the scene.
struct HitParticle {
    Ref<ParticleSystem> particleSystem;
    Color color = Color::white();

    void SetColor() const;
    // Moves the system's object to `position` and plays it.
    void Play(const Vector3& position) const;
};
