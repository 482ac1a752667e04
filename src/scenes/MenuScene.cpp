// The "Menu" scene: the farm the four games share, alive behind the menu (a tree swaying, a sheep
// grazing, a fruit on its post, a vegetable bed, clouds drifting, all under the games' own sun
// and sky), the coins and the level reached, a button per game in its own colour with its
// picture, and a gear for the settings, apart from the games.
//
// Sections: the farm · the menu panel · the builder.

#include "core/events/EventAggregatorCleaner.h"
#include "core/services/ServiceLocator.h"
#include "game/content/GameCatalogue.h"
#include "game/levelflow/MainMenu.h"
#include "game/levelflow/MenuStatus.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingOrders.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "scenes/AdsBuilder.h"
#include "scenes/LevelFlowBuilder.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SettingsPanelBuilder.h"
#include "game/settings/SettingsPanel.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const Vector2 Centre{0.5f, 0.5f};
const Vector2 TopCentre{0.5f, 1.0f};
const Vector2 TopLeft{0.0f, 1.0f};
const Vector2 TopRight{1.0f, 1.0f};
const Vector2 LeftMiddle{0.0f, 0.5f};

const Color Grass{0.42f, 0.68f, 0.3f, 1.0f};
const Color Bark{0.45f, 0.28f, 0.14f, 1.0f};
const Color Leaves{0.2f, 0.55f, 0.2f, 1.0f};
const Color Wool{0.96f, 0.96f, 0.93f, 1.0f};
const Color SheepFace{0.16f, 0.14f, 0.15f, 1.0f};
const Color Post{0.55f, 0.38f, 0.2f, 1.0f};
const Color Cloud{0.95f, 0.97f, 1.0f, 1.0f};
const Color CoinGold{1.0f, 0.8f, 0.15f, 1.0f};

// The camera stands in the meadow looking a little down, so the farm fills the bottom of the
// portrait screen under the buttons and the sky the top behind the title.
const Vector3 CameraPosition{0.0f, 3.2f, -10.0f};
const Vector3 CameraEuler{10.0f, 0.0f, 0.0f};
// The farm's pieces near the camera are drawn small, so they fit the strip of grass below the
// buttons; the tree stands far behind, tall beside them.
constexpr float NearScale = 0.6f;

// ---- the farm

GameObject& AddShape(Scene& scene, const std::string& name, Transform* parent, const Vector3& localPosition,
                     MeshShape::Kind kind, const Color& color, const Vector3& size, const std::string& model = "") {
    GameObject& g = scene.CreateGameObject(name, parent);
    g.transform().SetLocalPosition(localPosition);
    g.AddComponent<MeshShape>(kind, color, size).model = model;
    return g;
}

// A looping idle: each curve runs from `from` to `to` and back over `seconds`.
struct Idle {
    std::string path;
    ClipProperty property;
    Vector3 from;
    Vector3 to;
};

void AddIdle(GameObject& g, const std::string& name, float seconds, const std::vector<Idle>& moves) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    for (const Idle& m : moves) {
        clip->AddCurve(m.path, m.property, {{0.0f, m.from}, {seconds * 0.5f, m.to}, {seconds, m.from}});
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({name, 0.0f, true, clip, ""});
    controller->defaultState = name;
    g.AddComponent<Animator>(controller);
}

void AddGround(Scene& scene) {
    GameObject& ground = scene.CreateGameObject("Ground");
    ground.transform().SetLocalScale({40.0f, 1.0f, 40.0f});
    ground.AddComponent<MeshShape>(MeshShape::Kind::Plane, Grass);
}

// The wood-cut tree on the left, its crown swaying.
void AddTree(Scene& scene) {
    GameObject& tree = scene.CreateGameObject("FarmTree");
    tree.transform().SetPosition({-2.3f, 0.0f, 2.0f});
    tree.transform().SetLocalScale(Vector3::one() * 1.3f);
    AddShape(scene, "Stem", &tree.transform(), {0.0f, 1.5f, 0.0f}, MeshShape::Kind::Cylinder, Bark,
             {0.55f, 3.0f, 0.55f}, "trunk");
    AddShape(scene, "Crown", &tree.transform(), {0.0f, 3.6f, 0.0f}, MeshShape::Kind::Sphere,
                                 Leaves, {2.0f, 2.3f, 2.0f}, "crown_layered");
    AddIdle(tree, "Sway", 4.0f,
            {{"Crown", ClipProperty::LocalEulerAngles, {0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 3.0f}},
             {"Stem", ClipProperty::LocalEulerAngles, {0.0f, 0.0f, -0.8f}, {0.0f, 0.0f, 0.8f}}});
}

// A sheep grazing on the right: it breathes, and its head goes down to the grass and up again.
void AddSheep(Scene& scene) {
    GameObject& sheep = scene.CreateGameObject("FarmSheep");
    sheep.transform().SetPosition({1.0f, 0.0f, -5.2f});
    sheep.transform().SetLocalScale(Vector3::one() * NearScale);
    sheep.transform().SetEulerAngles({0.0f, 200.0f, 0.0f});
    GameObject& body = scene.CreateGameObject("Body", &sheep.transform());
    body.AddComponent<MeshShape>(MeshShape::Kind::Sphere, Wool, Vector3{1.3f, 1.05f, 1.05f}, Vector3{0.0f, 0.85f, 0.0f});
    const Vector3 puffs[] = {{-0.4f, 1.25f, 0.25f}, {0.05f, 1.35f, -0.2f}, {0.35f, 1.2f, 0.3f},
                             {-0.45f, 0.9f, -0.4f}, {0.3f, 0.95f, -0.45f}, {-0.1f, 1.3f, 0.35f}};
    for (const Vector3& at : puffs) {
        body.AddComponent<MeshShape>(MeshShape::Kind::Sphere, Wool, Vector3::one() * 0.5f, at);
    }
    for (const float side : {-1.0f, 1.0f}) {
        for (const float end : {-1.0f, 1.0f}) {
            sheep.AddComponent<MeshShape>(MeshShape::Kind::Cylinder, SheepFace, Vector3{0.15f, 0.5f, 0.15f},
                                          Vector3{end * 0.35f, 0.25f, side * 0.28f})
                .model = "sheep_leg";
        }
    }
    GameObject& head = scene.CreateGameObject("Head", &sheep.transform());
    head.transform().SetLocalPosition({0.62f, 1.0f, 0.0f});
    head.AddComponent<MeshShape>(MeshShape::Kind::Sphere, SheepFace, Vector3{0.45f, 0.5f, 0.45f},
                                 Vector3{0.15f, 0.0f, 0.0f})
        .model = "sheep_head";
    for (const float side : {-1.0f, 1.0f}) {
        head.AddComponent<MeshShape>(MeshShape::Kind::Box, SheepFace, Vector3{0.1f, 0.08f, 0.2f},
                                     Vector3{0.1f, 0.24f, side * 0.24f})
            .model = "sheep_ear";
    }
    AddIdle(sheep, "Graze", 3.2f,
            {{"Head", ClipProperty::LocalEulerAngles, {0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -38.0f}},
             {"Body", ClipProperty::LocalScale, {1.0f, 1.0f, 1.0f}, {1.0f, 1.04f, 1.03f}}});
}

// The fruit game's post with a pineapple on it, bobbing as if about to be thrown, and a crate.
void AddFruitPost(Scene& scene) {
    GameObject& post = scene.CreateGameObject("FruitPost");
    post.transform().SetPosition({-1.0f, 0.0f, -5.0f});
    post.transform().SetLocalScale(Vector3::one() * NearScale);
    AddShape(scene, "Stick", &post.transform(), {0.0f, 0.55f, 0.0f}, MeshShape::Kind::Cylinder, Post,
             {0.12f, 1.1f, 0.12f});
    AddShape(scene, "Fruit", &post.transform(), {0.0f, 1.35f, 0.0f}, MeshShape::Kind::Sphere,
             Color{0.95f, 0.75f, 0.1f, 1.0f}, {0.42f, 0.55f, 0.42f}, "pineapple");
    AddShape(scene, "Crate", &post.transform(), {-0.9f, 0.25f, 0.5f}, MeshShape::Kind::Box,
             Color{0.85f, 0.12f, 0.12f, 1.0f}, {0.9f, 0.5f, 0.6f}, "crate_apple");
    AddIdle(post, "Bob", 1.8f,
            {{"Fruit", ClipProperty::LocalPosition, {0.0f, 1.35f, 0.0f}, {0.0f, 1.47f, 0.0f}},
             {"Fruit", ClipProperty::LocalEulerAngles, {0.0f, -10.0f, 0.0f}, {0.0f, 10.0f, 0.0f}}});
}

// The vegetable bed in the middle, its crops nodding in the breeze.
void AddVegetableBed(Scene& scene) {
    GameObject& bed = scene.CreateGameObject("VegetableBed");
    bed.transform().SetPosition({0.05f, 0.0f, -3.6f});
    bed.transform().SetLocalScale(Vector3::one() * NearScale);
    AddShape(scene, "Soil", &bed.transform(), {0.0f, 0.12f, 0.0f}, MeshShape::Kind::Box,
             Color{0.45f, 0.3f, 0.18f, 1.0f}, {2.0f, 0.24f, 1.0f}, "soil_bed");
    GameObject& crops = scene.CreateGameObject("Crops", &bed.transform());
    AddShape(scene, "Pumpkin", &crops.transform(), {-0.6f, 0.5f, 0.0f}, MeshShape::Kind::Sphere,
             Color{1.0f, 0.5f, 0.05f, 1.0f}, {0.5f, 0.45f, 0.5f}, "pumpkin");
    AddShape(scene, "Carrot", &crops.transform(), {0.05f, 0.55f, 0.0f}, MeshShape::Kind::Capsule,
             Color{1.0f, 0.55f, 0.1f, 1.0f}, {0.22f, 0.5f, 0.22f}, "carrot");
    AddShape(scene, "Broccoli", &crops.transform(), {0.62f, 0.52f, 0.0f}, MeshShape::Kind::Sphere,
             Color{0.15f, 0.6f, 0.2f, 1.0f}, {0.45f, 0.45f, 0.45f}, "broccoli");
    AddIdle(crops, "Nod", 2.6f,
            {{"Pumpkin", ClipProperty::LocalEulerAngles, {0.0f, 0.0f, -4.0f}, {0.0f, 0.0f, 4.0f}},
             {"Carrot", ClipProperty::LocalEulerAngles, {0.0f, 0.0f, 6.0f}, {0.0f, 0.0f, -6.0f}},
             {"Broccoli", ClipProperty::LocalEulerAngles, {0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}}});
}

// Clouds crossing the sky slowly, behind the title.
void AddClouds(Scene& scene) {
    const struct {
        Vector3 at;
        Vector3 size;
        float drift;
        float seconds;
    } clouds[] = {{{-3.0f, 7.5f, 14.0f}, {3.2f, 1.2f, 1.5f}, 2.0f, 22.0f},
                  {{3.2f, 8.6f, 16.0f}, {2.6f, 1.0f, 1.3f}, -2.4f, 27.0f}};
    int i = 0;
    for (const auto& c : clouds) {
        GameObject& cloud = AddShape(scene, "Cloud" + std::to_string(++i), nullptr, c.at, MeshShape::Kind::Sphere,
                                     Cloud, c.size, "cloud");
        AddIdle(cloud, "Drift", c.seconds,
                {{"", ClipProperty::LocalPosition, c.at, c.at + Vector3{c.drift, 0.0f, 0.0f}}});
    }
}

void AddFarm(Scene& scene) {
    AddGround(scene);
    AddTree(scene);
    AddSheep(scene);
    AddFruitPost(scene);
    AddVegetableBed(scene);
    AddClouds(scene);
}

// ---- the menu panel

// The first button stands at 240, under the title, and the others follow it down 230 apart: three
// stand at 240, 10 and -220, clear of the title above and of the farm below. More than fit above
// the lowest place come closer together, and smaller, rather than running into the title or off
// the screen.
constexpr float GameButtonWidth = 700.0f;
constexpr float GameButtonHeight = 190.0f;
constexpr float GameButtonStep = 230.0f;
constexpr float TopGameButtonY = 240.0f;
constexpr float LowestGameButtonY = -700.0f;
constexpr float GameButtonGap = 40.0f;
constexpr float IconSide = 150.0f;

struct GameColumn {
    float step = GameButtonStep;
    float height = GameButtonHeight;
};

GameColumn ColumnFor(size_t buttons) {
    GameColumn column;
    if (buttons > 1) {
        column.step = std::min(GameButtonStep, (TopGameButtonY - LowestGameButtonY) / static_cast<float>(buttons - 1));
        column.height = std::min(GameButtonHeight, column.step - GameButtonGap);
    }
    return column;
}

void AddGameButton(Scene& scene, Transform& panel, const std::string& name, const MenuButton& game, float y,
                   float height, std::function<void()> onClick) {
    GameObject& button = AddFlowButton(scene, panel, name, game.label, Centre, {0.0f, y}, {GameButtonWidth, height},
                                       std::move(onClick));
    button.GetComponent<Image>()->color = game.colour;
    const float iconSide = std::min(IconSide, height - GameButtonGap);
    // The label moves right of the picture.
    if (Transform* label = button.transform().Find("Label")) {
        label->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({IconSide * 0.5f + 40.0f, 0.0f});
        label->gameObject().GetComponent<Text>()->fontSize = 66.0f;
    }
    GameObject& icon = Ui::CreateAnchored(scene, "Icon", button.transform(), LeftMiddle, {IconSide * 0.5f + 28.0f, 4.0f},
                                          {iconSide, iconSide});
    Image& picture = icon.AddComponent<Image>();
    picture.sprite = game.icon;
    picture.color = game.iconColour;
    picture.raycastTarget = false;
}

void AddStatus(Scene& scene, Transform& panel) {
    GameObject& coins = Ui::CreateAnchored(scene, "Coins", panel, TopRight, {-40.0f, -40.0f}, {320.0f, 90.0f});
    Image& coin = Ui::CreateAnchored(scene, "CoinIcon", coins.transform(), LeftMiddle, {0.0f, 0.0f}, {80.0f, 80.0f})
                      .AddComponent<Image>();
    coin.sprite = "icon_coin";
    coin.color = CoinGold;
    coin.raycastTarget = false;
    Text& money =
        Ui::CreateLabel(scene, coins.transform(), "MoneyText", "0", {1.0f, 0.5f}, {0.0f, 0.0f}, {220.0f, 90.0f}, 64.0f);
    money.alignment = TextAlignment::Right;
    Text& level = Ui::CreateLabel(scene, panel, "LevelText", "", TopCentre, {0.0f, -530.0f}, {800.0f, 90.0f}, 60.0f);
    level.color = Color{1.0f, 0.9f, 0.45f, 1.0f};
    MenuStatus& status = panel.gameObject().AddComponent<MenuStatus>();
    status.coins = money;
    status.level = level;
}

// The gear in the top-left corner, where a level has its pause button: a round dark badge with
// the cog, nothing like the games' wide buttons.
void AddSettingsButton(Scene& scene, Transform& panel, const Ref<SettingsPanel>& settings) {
    GameObject& badge = Ui::CreateAnchored(scene, "SettingsBadge", panel, TopLeft, {110.0f, -110.0f}, {150.0f, 150.0f});
    Image& disc = badge.AddComponent<Image>();
    disc.sprite = "circle";
    disc.color = Color{0.1f, 0.13f, 0.18f, 0.55f};
    disc.raycastTarget = false;
    GameObject& gear = Ui::CreateAnchored(scene, "SettingsButton", badge.transform(), Centre, {0.0f, 0.0f}, {110.0f, 110.0f});
    Image& cog = gear.AddComponent<Image>();
    cog.sprite = "icon_settings";
    cog.color = Color{0.95f, 0.95f, 0.97f, 1.0f};
    Button& button = gear.AddComponent<Button>();
    button.targetGraphic = cog;
    button.AddListener([settings] {
        if (settings) {
            settings->Open();
        }
    });
}

}  // namespace

// ---- the builder

void BuildMenuScene(Scene& scene) {
    scene.CreateGameObject("EventAggregatorCleaner").AddComponent<EventAggregatorCleaner>();
    scene.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
    GameObject& camera = scene.CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition(CameraPosition);
    camera.transform().SetEulerAngles(CameraEuler);
    camera.AddComponent<Camera>();
    AddFarm(scene);

    const Ref<MainMenu> menu = scene.CreateGameObject("MainMenu").AddComponent<MainMenu>();

    GameObject& canvas = Ui::CreateCanvas(scene, "Canvas", SortingOrders::Level);
    GameObject& panel = Ui::CreateObject(scene, "MainMenuPanel", canvas.transform());
    panel.GetComponent<RectTransform>()->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    GameObject& title = Ui::CreateAnchored(scene, "Title", panel.transform(), TopCentre, {0.0f, -250.0f},
                                           {1000.0f, 260.0f});
    Text& titleText = title.AddComponent<Text>();
    titleText.text = "Homestead Arcade";
    titleText.fontSize = 110.0f;
    AddStatus(scene, panel.transform());

    // A button for each game of the catalogue that has one, top to bottom in the order the games
    // registered; a game without one is reached by playing on from another.
    std::vector<const GameEntry*> offered;
    for (const GameEntry& game : GameCatalogue()) {
        if (game.menuButton) {
            offered.push_back(&game);
        }
    }
    const GameColumn column = ColumnFor(offered.size());
    for (size_t i = 0; i < offered.size(); ++i) {
        const float y = TopGameButtonY - column.step * static_cast<float>(i);
        const std::string game = offered[i]->scene;
        AddGameButton(scene, panel.transform(), game, *offered[i]->menuButton, y, column.height,
                      [menu, game] { menu->LoadGame(game); });
    }

    AddSettingsButton(scene, panel.transform(), AddSettingsPanel(scene));

    // At first start the consent question comes before anything else can be pressed.
    AddConsentQuestion(scene);
}
