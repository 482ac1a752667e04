#include "game/settings/SettingsPanel.h"

#include "game/ads/AdConsent.h"
#include "game/levelflow/StoreCommands.h"
#include "engine/host/BackKey.h"
#include "engine/loop/Engine.h"
#include "engine/host/WindowControl.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/settings/SettingsKeys.h"

#include <algorithm>
#include <string>

std::string VolumeText(int volume, bool muted) { return muted ? "muted" : std::to_string(volume); }

namespace {
const char* MutedKeyOf(const char* volumeKey) {
    return std::string(volumeKey) == SettingsKeys::SoundVolume ? SettingsKeys::SoundMuted : SettingsKeys::MusicMuted;
}
}  // namespace

void SettingsPanel::Open() {
    if (isOpen() || !panel) {
        return;
    }
    panel->SetActive(true);
    if (confirmRow) {
        confirmRow->SetActive(false);
    }
    Refresh();
    const Ref<SettingsPanel> self = *this;
    backHandler = BackKey::Add([self] {
        if (self) {
            self->Close();
        }
        return true;
    });
}

void SettingsPanel::Close() {
    BackKey::Remove(backHandler);
    backHandler = 0;
    if (panel) {
        panel->SetActive(false);
    }
}

void SettingsPanel::OnDisable() {
    BackKey::Remove(backHandler);
    backHandler = 0;
}

void SettingsPanel::ChangeVolume(const char* key, int delta) {
    const int now = std::clamp(PlayerPrefs::GetInt(key, SettingsKeys::DefaultVolume), 0, 100);
    PlayerPrefs::SetInt(key, std::clamp(now + delta, 0, 100));
    PlayerPrefs::SetInt(MutedKeyOf(key), 0);  // turning the volume is wanting to hear it
    Refresh();
}

void SettingsPanel::ToggleMuted(const char* volumeKey) {
    const char* key = MutedKeyOf(volumeKey);
    PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) != 0 ? 0 : 1);
    Refresh();
}

void SettingsPanel::ToggleFullscreen() {
    const bool on = PlayerPrefs::GetInt(SettingsKeys::Fullscreen, 0) == 0;
    PlayerPrefs::SetInt(SettingsKeys::Fullscreen, on ? 1 : 0);
    WindowControl::RequestFullscreen(on);
    Refresh();
}

void SettingsPanel::AskAdChoices() {
    // The question is modal and answered on its own; the settings would only sit under it.
    Close();
    OpenConsentDialog(gameObject().scene());
}

void SettingsPanel::AskReset() {
    if (confirmRow) {
        confirmRow->SetActive(true);
    }
}

void SettingsPanel::CancelReset() {
    if (confirmRow) {
        confirmRow->SetActive(false);
    }
}

void SettingsPanel::ConfirmReset() {
    StoreCommands::ResetAll(PlayerPrefs::Current());
    Close();
    Engine::Current().RequestLoad(menuScene);
}

void SettingsPanel::Refresh() {
    const auto volume = [](const char* key) {
        return VolumeText(std::clamp(PlayerPrefs::GetInt(key, SettingsKeys::DefaultVolume), 0, 100),
                          PlayerPrefs::GetInt(MutedKeyOf(key), 0) != 0);
    };
    if (soundValue) {
        soundValue->text = volume(SettingsKeys::SoundVolume);
    }
    if (musicValue) {
        musicValue->text = volume(SettingsKeys::MusicVolume);
    }
    if (fullscreenValue) {
        fullscreenValue->text = PlayerPrefs::GetInt(SettingsKeys::Fullscreen, 0) != 0 ? "On" : "Off";
    }
}
