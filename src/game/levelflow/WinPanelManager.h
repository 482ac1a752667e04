#pragma once

#include "core/services/ServiceRequester.h"
#include "game/levelflow/LevelManager.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

// On the win panel: writes the level number into the panel's caption.
class WinPanelManager : public Component, public ServiceRequester {
public:
    void CacheNecessaryService() override;
    void OnEnable() override;
    void Start() override;

    // Set in the scene.
    Ref<Text> levelText;

    Ref<LevelManager> levelManager;
};
