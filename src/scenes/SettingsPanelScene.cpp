/*
 * Builds a settings panel with sound and music rows, a fullscreen switch, ad choices and a reset
 * that asks for confirmation. A SettingsPanel component on a separate object receives the presses,
 * and the builder stores in it the labels and the confirmation object it works with. Each handler
 * holds a Ref to that component and does nothing once it is gone. The confirmation and then the
 * whole canvas are deactivated after their contents are built, so the panel starts closed with no
 * question waiting inside it.
 */
#include "scenes/SettingsPanelScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "scenes/LevelFlowScene.h"
#include "game/settings/SettingsKeys.h"
#include "game/settings/SettingsPanel.h"

#include <functional>

namespace {
const Vector2 Centre{0.5f, 0.5f};
const Color Shade{0.05f, 0.08f, 0.12f, 0.96f};
const Color Card{0.16f, 0.2f, 0.26f, 1.0f};
const Vector2 SmallButton{130.0f, 130.0f};
const Vector2 WideButton{700.0f, 140.0f};

// Makes an image that fills `parent`: the anchors run from corner (0, 0) to corner (1, 1), so it
// follows the parent's size instead of having one of its own.
GameObject& Backdrop(Scene& scene, const std::string& name, Transform& parent, const Color& color) {
    GameObject& g = Ui::CreateObject(scene, name, parent, RectLayout{{0.0f, 0.0f}, {1.0f, 1.0f}, Centre, {}, {}});
    g.AddComponent<Image>().color = color;
    return g;
}

// "Sound   [-]  80  [+]  [mute]": returns the value label.
Text& VolumeRow(Scene& scene, Transform& parent, const std::string& prefix, const std::string& title, float y,
                const Ref<SettingsPanel>& self, const char* key) {
    // Placed by centres: minus at -60, value at 90 and plus at 240 are 150 apart, exactly half a
    // button plus half the label (65 + 85). The mute button at 390 starts 10 after the plus button
    // ends (315 against 305).
    Ui::CreateLabel(scene, parent, prefix + "Title", title, Centre, {-330.0f, y}, {300.0f, 120.0f}, 64.0f).alignment =
        TextAlignment::Left;
    // Adapts an action that needs the panel to a handler without arguments. Copies of `self` and
    // `f` go into the result, since it is called long after this function has returned.
    const auto act = [self](std::function<void(SettingsPanel&)> f) {
        return [self, f] {
            if (self) {
                f(*self.Get());
            }
        };
    };
    // Both volume buttons share one step with opposite signs. `key` is captured as a pointer, so
    // the text behind it has to outlive the button.
    AddFlowButton(scene, parent, prefix + "DownButton", "-", Centre, {-60.0f, y}, SmallButton,
                  act([key](SettingsPanel& p) { p.ChangeVolume(key, -SettingsKeys::VolumeStep); }));
    Text& value = Ui::CreateLabel(scene, parent, prefix + "Value", "", Centre, {90.0f, y}, {170.0f, 120.0f}, 60.0f);
    AddFlowButton(scene, parent, prefix + "UpButton", "+", Centre, {240.0f, y}, SmallButton,
                  act([key](SettingsPanel& p) { p.ChangeVolume(key, SettingsKeys::VolumeStep); }));
    // The caption is fixed and no reference to this button is returned; the value label is the
    // row's one part the component gets.
    AddFlowButton(scene, parent, prefix + "MuteButton", "Mute", Centre, {390.0f, y}, {150.0f, 130.0f},
                  act([key](SettingsPanel& p) { p.ToggleMuted(key); }));
    return value;
}
}  // namespace

Ref<SettingsPanel> AddSettingsPanel(Scene& scene) {
    GameObject& canvas = Ui::CreateCanvas(scene, "SettingsPanel", SettingsPanelSortingOrder);
    canvas.GetComponent<Canvas>()->blocksGameInput = true;
    // The component's object is not a child of the canvas, so it stays active when the canvas is
    // switched off below.
    SettingsPanel& settings = scene.CreateGameObject("Settings").AddComponent<SettingsPanel>();
    settings.panel = canvas;
    const Ref<SettingsPanel> self = settings;
    // Serves the buttons whose action is a plain method without arguments, with the same test of
    // the Ref as in the volume rows.
    const auto call = [self](void (SettingsPanel::*action)()) {
        return [self, action] {
            if (self) {
                (self.Get()->*action)();
            }
        };
    };
    Transform& root = canvas.transform();
    // Created ahead of the other children so that it lies behind them.
    Backdrop(scene, "Shade", root, Shade);
    Ui::CreateLabel(scene, root, "Title", "<b>Settings</b>", Centre, {0.0f, 640.0f}, {900.0f, 160.0f}, 100.0f);
    settings.soundValue = VolumeRow(scene, root, "Sound", "Sound", 420.0f, self, SettingsKeys::SoundVolume);
    settings.musicValue = VolumeRow(scene, root, "Music", "Music", 240.0f, self, SettingsKeys::MusicVolume);

    Ui::CreateLabel(scene, root, "FullscreenTitle", "Fullscreen", Centre, {-240.0f, 60.0f}, {480.0f, 120.0f}, 64.0f)
        .alignment = TextAlignment::Left;
    GameObject& fullscreen = AddFlowButton(scene, root, "FullscreenButton", "", Centre, {240.0f, 60.0f},
                                           {300.0f, 130.0f}, call(&SettingsPanel::ToggleFullscreen));
    // Depends on AddFlowButton calling its text child "Label"; the button starts with an empty
    // caption and shows the fullscreen state through this Ref.
    settings.fullscreenValue = fullscreen.transform().Find("Label")->gameObject().GetComponent<Text>();

    AddFlowButton(scene, root, "AdChoicesButton", "Ad choices", Centre, {0.0f, -140.0f}, WideButton,
                  call(&SettingsPanel::AskAdChoices));
    AddFlowButton(scene, root, "ResetProgressButton", "Reset progress", Centre, {0.0f, -320.0f}, WideButton,
                  call(&SettingsPanel::AskReset));
    // Set 240 below the reset button, against 180 between the two buttons above, so it stands
    // apart from them.
    AddFlowButton(scene, root, "SettingsBackButton", "Back", Centre, {0.0f, -560.0f}, WideButton,
                  call(&SettingsPanel::Close));

    // The confirmation covers the panel, so nothing else can be pressed while it asks.
    GameObject& confirm = Ui::CreateObject(scene, "ResetConfirm", root, RectLayout{{0.0f, 0.0f}, {1.0f, 1.0f}, Centre, {}, {}});
    confirm.AddComponent<Image>().color = Color{0.0f, 0.0f, 0.0f, 0.6f};
    // A child of the confirmation's backdrop, so the question, its answers and the cover appear
    // and vanish as one.
    GameObject& card = Ui::CreateAnchored(scene, "Card", confirm.transform(), Centre, {0.0f, -100.0f}, {900.0f, 520.0f});
    card.AddComponent<Image>().color = Card;
    Ui::CreateLabel(scene, card.transform(), "Question", "Reset all progress?\nLevels, coins and upgrades go.", Centre,
                    {0.0f, 110.0f}, {820.0f, 220.0f}, 56.0f);
    AddFlowButton(scene, card.transform(), "ResetYesButton", "Reset", Centre, {-200.0f, -140.0f}, {340.0f, 140.0f},
                  call(&SettingsPanel::ConfirmReset));
    AddFlowButton(scene, card.transform(), "ResetNoButton", "Keep", Centre, {200.0f, -140.0f}, {340.0f, 140.0f},
                  call(&SettingsPanel::CancelReset));
    // Refers to the backdrop, not the card: toggling the card alone would leave the cover over the
    // panel.
    settings.confirmRow = confirm;
    // Needs its own switch, because activating the canvas later leaves a child's own inactive
    // state as it is.
    confirm.SetActive(false);

    canvas.SetActive(false);
    return self;
}
