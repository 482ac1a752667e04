#include "platform/physics/PhysicsWorld.h"

// Placeholder world until the Bullet-backed one lands: no bodies, no events.
struct PhysicsWorld::Impl {};

PhysicsWorld::PhysicsWorld(Scene&) : pimpl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::Step(float) {}
void PhysicsWorld::ProcessPointer(const InputState&) {}
