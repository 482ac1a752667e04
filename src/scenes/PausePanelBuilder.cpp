/*
 * Assembles a level's pause: a panel canvas, a component on an object beside it, and a corner
 * button that opens the panel. The component is created early because the button handlers hold a
 * Ref to it, which they test at each press before calling in. The level's settings panel is built
 * here too and is reached through the component's openSettings callback. Hiding the canvas comes
 * last, once its contents are in place.
 */
#include "scenes/PausePanelBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingOrders.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "scenes/LevelFlowBuilder.h"
#include "scenes/PanelShade.h"
#include "scenes/SettingsPanelBuilder.h"
#include "game/settings/PausePanel.h"
#include "game/settings/SettingsPanel.h"
#include "engine/ui/ShowEase.h"

namespace {
const Vector2 TopLeft{0.0f, 1.0f};
const Vector2 Centre{0.5f, 0.5f};
const Color Shade{0.05f, 0.08f, 0.12f, 0.9f};
const Color ButtonGrey{0.9f, 0.92f, 0.95f, 0.85f};
const Vector2 PanelButtonSize{620.0f, 150.0f};
}  // namespace

Ref<PausePanel> AddPausePanel(Scene& scene, Transform& corner) {
    GameObject& canvas = Ui::CreateCanvas(scene, "PausePanel", SortingOrders::PausePanel);
    canvas.GetComponent<Canvas>()->blocksGameInput = true;
    // On an object of its own: the menu hears Escape while the panel is hidden.
    PausePanel& menu = scene.CreateGameObject("PauseMenu").AddComponent<PausePanel>();
    menu.panel = canvas;
    const Ref<PausePanel> self = menu;
    const Ref<SettingsPanel> settings = AddSettingsPanel(scene);
    // The pause component gets a callback instead of the settings panel itself. The captured Ref
    // is tested on each call, so with the panel gone this does nothing.
    menu.openSettings = [settings] {
        if (settings) {
            settings->Open();
        }
    };

    MakePanelShade(Ui::CreateObject(scene, "Shade", canvas.transform()), Shade);
    canvas.AddComponent<ShowEase>().kind = EaseKind::Pop;
    Ui::CreateLabel(scene, canvas.transform(), "Title", "<b>Paused</b>", Centre, {0.0f, 520.0f}, {900.0f, 160.0f}, 110.0f)
        .alignment = TextAlignment::Center;
    struct Entry {
        const char* name;
        const char* label;
        void (PausePanel::*action)();
    };
    // Listed top to bottom: starting at 220 and going down by 200, the buttons stand at 220, 20,
    // -180 and -380, and at 150 high they leave 50 between neighbours.
    const Entry entries[] = {{"ResumeButton", "Resume", &PausePanel::Resume},
                             {"RestartLevelButton", "Restart level", &PausePanel::RestartLevel},
                             {"MenuButton", "Menu", &PausePanel::GoToMenu},
                             {"SettingsButton", "Settings", &PausePanel::OpenSettings}};
    float y = 220.0f;
    for (const Entry& e : entries) {
        // Copied out by value, since the handler outlives both the loop and this local table.
        const auto action = e.action;
        AddFlowButton(scene, canvas.transform(), e.name, e.label, Centre, {0.0f, y}, PanelButtonSize, [self, action] {
            if (self) {
                (self.Get()->*action)();
            }
        });
        y -= 200.0f;
    }

    // Two bars, as on every player's pause button.
    GameObject& button = Ui::CreateAnchored(scene, "PauseButton", corner, TopLeft, {40.0f, -150.0f}, {110.0f, 110.0f});
    Image& face = button.AddComponent<Image>();
    face.sprite = "rounded";
    face.color = ButtonGrey;
    Button& press = button.AddComponent<Button>();
    press.targetGraphic = face;
    press.AddListener([self] {
        if (self) {
            self->Open();
        }
    });
    // Centres 36 apart less a width of 20 leave a gap of 16. The bars ignore raycasts, so a press
    // on them reaches the button's face.
    for (const float x : {-18.0f, 18.0f}) {
        GameObject& bar = Ui::CreateAnchored(scene, "Bar", button.transform(), Centre, {x, 0.0f}, {20.0f, 60.0f});
        Image& barImage = bar.AddComponent<Image>();
        barImage.color = Color{0.2f, 0.22f, 0.25f, 1.0f};
        barImage.raycastTarget = false;
    }

    canvas.SetActive(false);
    return self;
}
