#pragma once

#include "core/services/IService.h"
#include "core/services/ServiceLocator.h"
#include "engine/scene/Component.h"

// A component the scene's registry picks up when it starts. Subclasses that should be found
// override RegisterService with `ServiceLocator::Instance().Register<OwnClass>(this);`; one that
// does not is never registered.
class Service : public Component, public IService {
public:
    void RegisterService() override {}
};
