#include "core/events/EventAggregatorCleaner.h"
#include "core/services/ServiceLocator.h"
#include "game/levelflow/MainMenu.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "scenes/AdsScene.h"
#include "scenes/SettingsPanelScene.h"
#include "game/settings/SettingsPanel.h"
#include "scenes/LevelFlowScene.h"
#include "scenes/SceneBuilders.h"

void BuildMenuScene(Scene& scene) {
    scene.CreateGameObject("EventAggregatorCleaner").AddComponent<EventAggregatorCleaner>();
    scene.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
    GameObject& camera = scene.CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0.0f, 1.0f, -10.0f});
    camera.AddComponent<Camera>();

    const Ref<MainMenu> menu = scene.CreateGameObject("MainMenu").AddComponent<MainMenu>();

    GameObject& canvas = Ui::CreateCanvas(scene, "Canvas");
    GameObject& panel = Ui::CreateObject(scene, "MainMenuPanel", canvas.transform());
    panel.GetComponent<RectTransform>()->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    GameObject& title = Ui::CreateAnchored(scene, "Title", panel.transform(), {0.5f, 1.0f}, {0.0f, -360.0f},
                                           {1000.0f, 200.0f});
    Text& titleText = title.AddComponent<Text>();
    titleText.text = "Homestead Arcade";
    titleText.fontSize = 110.0f;

    const Vector2 centre{0.5f, 0.5f};
    const Vector2 size{620.0f, 180.0f};
    AddFlowButton(scene, panel.transform(), "WoodCut", "Wood Cut", centre, {0.0f, 260.0f}, size,
                  [menu] { menu->LoadWoodCut(); });
    AddFlowButton(scene, panel.transform(), "SheepShave", "Sheep Shave", centre, {0.0f, 20.0f}, size,
                  [menu] { menu->LoadSheepShave(); });
    AddFlowButton(scene, panel.transform(), "DropIt", "Drop It", centre, {0.0f, -220.0f}, size,
                  [menu] { menu->LoadDropit(); });

    const Ref<SettingsPanel> settings = AddSettingsPanel(scene);
    AddFlowButton(scene, panel.transform(), "SettingsButton", "Settings", centre, {0.0f, -460.0f}, size,
                  [settings] {
                      if (settings) {
                          settings->Open();
                      }
                  });

    // At first start the consent question comes before anything else can be pressed.
    AddConsentQuestion(scene);
}
