/*
 * Shows the banner if a reset notice is due and hides it after the set seconds; a banner that is
 * not set is skipped.
 */
#include "settings/ResetNotice.h"

#include "platform/scene/GameObject.h"
#include "settings/SettingsPanel.h"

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
