/*
 * Shows and edits settings whose values live in PlayerPrefs, not in the panel. Each change writes
 * the store and then calls Refresh, which reads the values back into the labels and button
 * colours. Open registers a back handler and a fullscreen listener, which Close and OnDisable
 * remove; the back handler's id also serves as the open flag. A confirmed reset leaves a one-time
 * notice for the scene loaded next.
 */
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
#include "engine/ui/Image.h"

#include <algorithm>
#include <string>
#include <utility>

std::string VolumeText(int volume, bool muted) { return muted ? "muted" : std::to_string(volume); }

std::string MuteButtonText(bool muted) { return muted ? "Off" : "On"; }

namespace {
const Color SoundOnGreen{0.25f, 0.7f, 0.3f, 1.0f};
const Color SoundOffGrey{0.45f, 0.47f, 0.52f, 1.0f};
// At namespace scope, so it outlives the panel and is still set after the menu scene loads.
bool resetNoticePending = false;

const char* MutedKeyOf(const char* volumeKey) {
    // Wrapping in std::string compares the text; two const char* would compare addresses. A key
    // other than SoundVolume gets the music mute.
    return std::string(volumeKey) == SettingsKeys::SoundVolume ? SettingsKeys::SoundMuted : SettingsKeys::MusicMuted;
}
}  // namespace

void SettingsPanel::Open() {
    if (isOpen() || !panel) {
        return;
    }
    panel->SetActive(true);
    if (confirmRow) {
        // A reset question left unanswered at the last Close does not come back.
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
    // F11 and Alt+Enter reach the window, not the panel: it shows what the window did.
    fullscreenListener = WindowControl::AddFullscreenListener([self](bool) {
        if (self) {
            self->Refresh();
        }
    });
}

void SettingsPanel::Close() {
    BackKey::Remove(backHandler);
    backHandler = 0;
    WindowControl::RemoveFullscreenListener(fullscreenListener);
    fullscreenListener = 0;
    if (panel) {
        panel->SetActive(false);
    }
}

// Takes back both registrations like Close, but leaves the panel object's active state alone.
// Zeroed ids make isOpen false, so a later Open registers afresh.
void SettingsPanel::OnDisable() {
    BackKey::Remove(backHandler);
    backHandler = 0;
    WindowControl::RemoveFullscreenListener(fullscreenListener);
    fullscreenListener = 0;
}

// Reads and clears in one step, so a second call gets false until another reset.
bool SettingsPanel::TakeResetNotice() { return std::exchange(resetNoticePending, false); }

void SettingsPanel::ChangeVolume(const char* key, int delta) {
    // Clamped before and after the step, so a stored value out of range cannot swallow it: 130
    // with a delta of -10 becomes 100, then 90.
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
    // `on` is the state to switch to: a stored or default 0 gives true.
    const bool on = PlayerPrefs::GetInt(SettingsKeys::Fullscreen, 0) == 0;
    PlayerPrefs::SetInt(SettingsKeys::Fullscreen, on ? 1 : 0);
    WindowControl::RequestFullscreen(on);
    Refresh();
}

void SettingsPanel::AskAdChoices() {
    // The question is modal and answered on its own; the settings would only sit under it, and
    // come back once it is answered.
    Close();
    const Ref<SettingsPanel> self = *this;
    OpenConsentDialog(gameObject().scene(), [self] {
        if (self) {
            self->Open();
        }
    });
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
    // Set before the load is requested, so the notice is waiting when the next scene asks for it.
    resetNoticePending = true;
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
    const auto mute = [](const char* key, const Ref<Text>& label, const Ref<Image>& face) {
        const bool muted = PlayerPrefs::GetInt(MutedKeyOf(key), 0) != 0;
        if (label) {
            label->text = MuteButtonText(muted);
        }
        if (face) {
            face->color = muted ? SoundOffGrey : SoundOnGreen;
        }
    };
    mute(SettingsKeys::SoundVolume, soundMuteLabel, soundMuteFace);
    mute(SettingsKeys::MusicVolume, musicMuteLabel, musicMuteFace);
    if (fullscreenValue) {
        fullscreenValue->text = PlayerPrefs::GetInt(SettingsKeys::Fullscreen, 0) != 0 ? "On" : "Off";
    }
}
