#include "platform/ui/UiSystem.h"

// Placeholder until the widgets land.
struct UiSystem::Impl {};

UiSystem::UiSystem(Scene&) : pimpl(std::make_unique<Impl>()) {}
UiSystem::~UiSystem() = default;
void UiSystem::ProcessPointer(InputState&) {}
