/*
 * Reads the one-time reset flag at start, shows or hides the banner to match, and hides it again
 * after `seconds`.
 */
#include "game/settings/ResetNotice.h"

#include "engine/scene/GameObject.h"
#include "game/settings/SettingsPanel.h"

void ResetNotice::Start() {
    const bool shown = SettingsPanel::TakeResetNotice();
    if (banner) {
        banner->SetActive(shown);
    }
    if (shown) {
        StartRoutine(HideLater());
    }
}

Routine ResetNotice::HideLater() {
    co_await WaitForSeconds{seconds};
    if (banner) {
        banner->SetActive(false);
    }
}
