#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

class GameObject;
class Text;

// The settings, reached from the menu and the pause panel: sound and music volume (steps of 10,
// and mute), fullscreen on / off, "Ad choices" (the consent question again, AdChoices.h) and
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

private:
    void Refresh();
    int backHandler = 0;
};

// What a volume row shows: "80", or "muted".
std::string VolumeText(int volume, bool muted);
