/*
 * Fills the shared tables in one pass: the physics layer and the icons are registered here
 * directly, while models, sounds and the tune are left to their own registration functions.
 */
#include "game/content/FlowContent.h"

#include "engine/physics/LayerMask.h"
#include "engine/ui/IconTable.h"
#include "game/audio/FlowSounds.h"
#include "game/audio/MenuTune.h"
#include "game/audio/UiPressSound.h"
#include "game/content/FarmModels.h"

void RegisterFlowContent() {
    LayerMask::Register("Ground", 8);
    RegisterIcon("icon_coin", {BuiltInIcon::Coin, {}});
    // A second sprite name for the same coin, so scenes using either name get one picture.
    RegisterIcon("circle_coin", {BuiltInIcon::Coin, {}});
    RegisterIcon("icon_pause", {BuiltInIcon::Pause, {}});
    RegisterIcon("icon_settings", {BuiltInIcon::Settings, {}});
    RegisterIcon("icon_sound", {BuiltInIcon::Sound, {}});
    RegisterIcon("panel_card", {BuiltInIcon::Card, {}});
    RegisterFarmModels();
    AnswerUiPressesWithSound();
    RegisterFlowSounds();
    RegisterMenuTune();
}
