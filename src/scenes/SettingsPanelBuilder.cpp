/*
 * Lays out the settings panel and wires its controls to a SettingsPanel component. The component
 * lives on an object of its own, and the builder hands it Refs to the labels, images and
 * confirmation it has to update. Control runs the other way through small closures that test a Ref
 * to the component and then call one of its methods. The confirmation is hidden separately inside
 * the panel, the panel's canvas is hidden at the end, and the reset notice gets another canvas
 * that this hiding does not touch.
 */
#include "scenes/SettingsPanelBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingOrders.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "scenes/LevelFlowBuilder.h"
#include "scenes/PanelShade.h"
#include "game/settings/SettingsKeys.h"
#include "game/settings/SettingsPanel.h"
#include "engine/ui/ShowEase.h"
#include "game/settings/ResetNotice.h"

#include <functional>

namespace {
const Vector2 Centre{0.5f, 0.5f};
const Color Shade{0.07f, 0.1f, 0.15f, 1.0f};
const Color Card{0.16f, 0.2f, 0.26f, 1.0f};
// A reset loses what the player earned: it looks like it, and unlike the way out.
const Color DestructiveRed{0.8f, 0.24f, 0.22f, 1.0f};
const Color KeepBlue{0.3f, 0.5f, 0.85f, 1.0f};
const Color NoticeGreen{0.2f, 0.55f, 0.3f, 1.0f};
const Vector2 SmallButton{120.0f, 120.0f};
const Vector2 WideButton{700.0f, 140.0f};

// "Sound   [-]  80  [+]  [On]": fills in the row's value label and mute button.
struct VolumeRowParts {
    // These Refs are copied into the SettingsPanel's sound or music fields, which is how the
    // component reaches a row after it is built.
    Ref<Text> value;
    Ref<Text> muteLabel;
    Ref<Image> muteFace;
};
// `key` tells the panel which volume a press is for. The handlers keep the bare pointer, not a
// copy of the text, so it must outlive the buttons; both callers pass a SettingsKeys constant.
VolumeRowParts VolumeRow(Scene& scene, Transform& parent, const std::string& prefix, const std::string& title, float y,
                         const Ref<SettingsPanel>& self, const char* key) {
    // The row is placed by centres: the minus button (-185), the value (-40) and the plus button
    // (105) are 145 apart, which is half a button plus half the label (60 + 85), so they touch
    // without overlapping. Widening one means moving its neighbours.
    Ui::CreateLabel(scene, parent, prefix + "Title", title, Centre, {-385.0f, y}, {230.0f, 120.0f}, 64.0f).alignment =
        TextAlignment::Left;
    // Wraps an action on the panel as a press handler. The inner closure copies `self` and `f`,
    // because this helper and its arguments are gone by the time a button is pressed.
    const auto act = [self](std::function<void(SettingsPanel&)> f) {
        return [self, f] {
            if (self) {
                f(*self.Get());
            }
        };
    };
    AddFlowButton(scene, parent, prefix + "DownButton", "-", Centre, {-185.0f, y}, SmallButton,
                  act([key](SettingsPanel& p) { p.ChangeVolume(key, -SettingsKeys::VolumeStep); }));
    VolumeRowParts parts;
    // Starts empty, like the mute button's label below: the builder knows no current volume or
    // mute state.
    parts.value = Ui::CreateLabel(scene, parent, prefix + "Value", "", Centre, {-40.0f, y}, {170.0f, 120.0f}, 50.0f);
    AddFlowButton(scene, parent, prefix + "UpButton", "+", Centre, {105.0f, y}, SmallButton,
                  act([key](SettingsPanel& p) { p.ChangeVolume(key, SettingsKeys::VolumeStep); }));
    GameObject& mute = AddFlowButton(scene, parent, prefix + "MuteButton", "", Centre, {330.0f, y}, {220.0f, 120.0f},
                                     act([key](SettingsPanel& p) { p.ToggleMuted(key); }));
    // Relies on AddFlowButton naming its text child "Label"; a rename there has to be followed
    // here and at the fullscreen button.
    parts.muteLabel = mute.transform().Find("Label")->gameObject().GetComponent<Text>();
    parts.muteFace = mute.GetComponent<Image>();
    return parts;
}

// The line the menu shows once after a reset.
void AddResetNotice(Scene& scene) {
    GameObject& canvas = Ui::CreateCanvas(scene, "ResetNoticeCanvas", SortingOrders::ResetNotice);
    GameObject& banner = Ui::CreateAnchored(scene, "ResetNotice", canvas.transform(), {0.5f, 1.0f}, {0.0f, -110.0f},
                                            {760.0f, 130.0f});
    Image& face = banner.AddComponent<Image>();
    face.sprite = "panel_card";
    face.color = NoticeGreen;
    // Lets presses pass through the banner's image to whatever lies under it.
    face.raycastTarget = false;
    banner.AddComponent<ShowEase>().kind = EaseKind::Pop;
    Ui::CreateLabel(scene, banner.transform(), "ResetNoticeText", "Progress reset", Centre, {0.0f, 0.0f},
                    {700.0f, 120.0f}, 56.0f);
    // Sits on the canvas and not on the banner, so the component's own object stays active while
    // the banner is switched off.
    canvas.AddComponent<ResetNotice>().banner = banner;
}
}  // namespace

Ref<SettingsPanel> AddSettingsPanel(Scene& scene) {
    GameObject& canvas = Ui::CreateCanvas(scene, "SettingsPanel", SortingOrders::SettingsPanel);
    canvas.GetComponent<Canvas>()->blocksGameInput = true;
    // Kept off the canvas, so that deactivating the canvas leaves the component's object active.
    SettingsPanel& settings = scene.CreateGameObject("Settings").AddComponent<SettingsPanel>();
    settings.panel = canvas;
    const Ref<SettingsPanel> self = settings;
    // Turns a SettingsPanel method without arguments into a press handler; the volume rows need
    // arguments and use their own wrapper.
    const auto call = [self](void (SettingsPanel::*action)()) {
        return [self, action] {
            if (self) {
                (self.Get()->*action)();
            }
        };
    };
    Transform& root = canvas.transform();
    MakePanelShade(Ui::CreateObject(scene, "Shade", root), Shade);
    canvas.AddComponent<ShowEase>().kind = EaseKind::Pop;
    Ui::CreateLabel(scene, root, "Title", "<b>Settings</b>", Centre, {0.0f, 640.0f}, {900.0f, 160.0f}, 100.0f);
    // The rows step down by 180: sound at 420, music at 240, fullscreen at 60.
    const VolumeRowParts sound = VolumeRow(scene, root, "Sound", "Sound", 420.0f, self, SettingsKeys::SoundVolume);
    settings.soundValue = sound.value;
    settings.soundMuteLabel = sound.muteLabel;
    settings.soundMuteFace = sound.muteFace;
    const VolumeRowParts music = VolumeRow(scene, root, "Music", "Music", 240.0f, self, SettingsKeys::MusicVolume);
    settings.musicValue = music.value;
    settings.musicMuteLabel = music.muteLabel;
    settings.musicMuteFace = music.muteFace;

    Ui::CreateLabel(scene, root, "FullscreenTitle", "Fullscreen", Centre, {-240.0f, 60.0f}, {480.0f, 120.0f}, 64.0f)
        .alignment = TextAlignment::Left;
    GameObject& fullscreen = AddFlowButton(scene, root, "FullscreenButton", "", Centre, {240.0f, 60.0f},
                                           {300.0f, 130.0f}, call(&SettingsPanel::ToggleFullscreen));
    // The button's own label doubles as the display of the fullscreen state, hence its empty text
    // at creation.
    settings.fullscreenValue = fullscreen.transform().Find("Label")->gameObject().GetComponent<Text>();

    // At 140 high, the buttons at -140 and -320 leave 40 between them, while Back at -560 stands
    // 100 below the reset button, which keeps the way out apart from the destructive choice.
    AddFlowButton(scene, root, "AdChoicesButton", "Ad choices", Centre, {0.0f, -140.0f}, WideButton,
                  call(&SettingsPanel::AskAdChoices));
    AddFlowButton(scene, root, "ResetProgressButton", "Reset progress", Centre, {0.0f, -320.0f}, WideButton,
                  call(&SettingsPanel::AskReset))
        .GetComponent<Image>()
        ->color = DestructiveRed;
    AddFlowButton(scene, root, "SettingsBackButton", "Back", Centre, {0.0f, -560.0f}, WideButton,
                  call(&SettingsPanel::Close));

    // The confirmation covers the panel, so nothing else can be pressed while it asks.
    GameObject& confirm = MakePanelShade(Ui::CreateObject(scene, "ResetConfirm", root), Color{0.0f, 0.0f, 0.0f, 0.6f});
    GameObject& card = Ui::CreateAnchored(scene, "Card", confirm.transform(), Centre, {0.0f, -100.0f}, {900.0f, 520.0f});
    // Only the card pops; the shade behind it has its own fade and keeps covering the full panel
    // meanwhile.
    card.AddComponent<ShowEase>().kind = EaseKind::Pop;
    Image& cardFace = card.AddComponent<Image>();
    cardFace.sprite = "panel_card";
    cardFace.color = Card;
    Ui::CreateLabel(scene, card.transform(), "Question", "Reset all progress?\nLevels, coins and upgrades go.", Centre,
                    {0.0f, 110.0f}, {820.0f, 220.0f}, 56.0f);
    // The two answers mirror each other: at 340 wide and centred on -200 and 200, they leave 60
    // between them.
    AddFlowButton(scene, card.transform(), "ResetYesButton", "Reset", Centre, {-200.0f, -140.0f}, {340.0f, 140.0f},
                  call(&SettingsPanel::ConfirmReset))
        .GetComponent<Image>()
        ->color = DestructiveRed;
    AddFlowButton(scene, card.transform(), "ResetNoButton", "Keep", Centre, {200.0f, -140.0f}, {340.0f, 140.0f},
                  call(&SettingsPanel::CancelReset))
        .GetComponent<Image>()
        ->color = KeepBlue;
    // The component gets the whole confirmation, shade included, so switching this one object
    // shows or hides the question together with its cover.
    settings.confirmRow = confirm;
    // Hidden on its own account, so that activating the panel's canvas does not bring the question
    // up with it.
    confirm.SetActive(false);

    AddResetNotice(scene);
    canvas.SetActive(false);
    return self;
}
