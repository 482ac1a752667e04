/*
 * Holds the last fruit handed over and passes a throw's direction on to it, provided the reference
 * is set and its object is active.
 */
#include "game/dropit/Thrower.h"

#include "game/dropit/FruitController.h"
#include "engine/scene/GameObject.h"

void Thrower::RegisterService() { ServiceLocator::Instance().Register<Thrower>(this); }

void Thrower::SetActiveFruit(FruitController* fruit) { activeFruit = fruit; }

bool Thrower::HasActiveFruit() const { return activeFruit && activeFruit->gameObject().activeInHierarchy(); }

void Thrower::Throw(const Vector3& direction) {
    if (HasActiveFruit()) {
        activeFruit->Fly(direction);
    }
}
