/*
 * Colours the chips, and moves their system before playing it at the cut.
 */
#include "game/woodcut/HitParticle.h"

#include "engine/scene/Transform.h"

void HitParticle::SetColor() const { particleSystem->startColor = color; }

void HitParticle::Play(const Vector3& position) const {
    particleSystem->transform().SetPosition(position);
    particleSystem->Play();
}
