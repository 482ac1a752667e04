#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

class GameObject;
class Image;
class Text;

// The settings, reached from the menu and the pause panel: sound and music volume (steps of 10,
// and mute), fullscreen on / off, "Ad choices" (the consent question again, game/ads/AdConsent.h) and
// "Reset progress" (after a confirmation: the store's "reset-everything", then the menu). Every
// change is written to the store at once (SettingsKeys.h). While it is up it holds Escape, which
// closes it.
class SettingsPanel : public Component {
public:
    Ref<GameObject> panel;  // the canvas, inactive until opened
    Ref<GameObject> confirmRow;
    Ref<Text> soundValue;
    Ref<Text> musicValue;
    Ref<Text> fullscreenValue;
    // The mute buttons show whether their sound is on: "On" on green, "Off" on grey.
    Ref<Text> soundMuteLabel;
    Ref<Image> soundMuteFace;
    Ref<Text> musicMuteLabel;
    Ref<Image> musicMuteFace;
    std::string menuScene = "Menu";

    void Open();
    void Close();
    bool isOpen() const { return backHandler != 0; }

    void ChangeVolume(const char* key, int delta);
    void ToggleMuted(const char* key);
    void ToggleFullscreen();
    void AskAdChoices();
    void AskReset();
    void ConfirmReset();
    void CancelReset();

    void OnDisable() override;

    // True once after a reset: the menu it loads says so (ResetNotice).
    static bool TakeResetNotice();

private:
    void Refresh();
    int backHandler = 0;
    int fullscreenListener = 0;
};

// What a volume row shows: "80", or "muted".
std::string VolumeText(int volume, bool muted);
// What a mute button shows: whether its sound is on.
std::string MuteButtonText(bool muted);
