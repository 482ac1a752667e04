#pragma once

#include "core/services/Service.h"
#include "engine/scene/GameObject.h"

// Holds the scene's shared effect objects for whoever plays them.
class SceneObjectsManager : public Service {
public:
    void RegisterService() override;

    // Set in the scene. startText is kept for the scene's own use; nothing reads it.
    Ref<GameObject> startText;
    Ref<GameObject> confettiVFX;
    Ref<GameObject> fireworkVFX;
    Ref<GameObject> stimulText;
};
