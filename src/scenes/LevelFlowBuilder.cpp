/*
 * Builds the objects of a level scene in code: camera, managers, canvases, labels, level-end
 * panels and effects. AddLevelFlow is the entry point; it creates the managers first, then the UI,
 * and fills one LevelFlowHandles that it returns to the caller. The same handles also carry data
 * between the builders, so order matters: the coin balance and the flying coins must be in them
 * before a level-end panel copies them into its payout. UIManager and SceneObjectsManager are
 * created early and get their panels, labels and effects once those are built. A scene with stage
 * circles passes the finished handles to SetUpStageCircles.
 */
#include "scenes/LevelFlowBuilder.h"

#include "scenes/AdsBuilder.h"
#include "scenes/PanelShade.h"
#include "scenes/PausePanelBuilder.h"

#include "game/ads/AdConsent.h"
#include "core/events/EventAggregatorCleaner.h"
#include "core/services/ServiceLocator.h"
#include "game/levelflow/CoinCountUpOnShow.h"
#include "game/levelflow/DebugTools.h"
#include "game/levelflow/DevMode.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/LevelManager.h"
#include "game/levelflow/PlayerInputManager.h"
#include "game/levelflow/PlayerManager.h"
#include "game/levelflow/PlayerMoney.h"
#include "game/levelflow/SceneObjectsManager.h"
#include "game/levelflow/StageManager.h"
#include "game/levelflow/StartText.h"
#include "game/levelflow/StimulationText.h"
#include "game/levelflow/UIAnimationManager.h"
#include "game/levelflow/UIManager.h"
#include "game/levelflow/WinPanelManager.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SortingOrders.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/levelflow/RewardPayout.h"
#include "engine/ui/ShowEase.h"

#include <memory>

namespace {

// Used for both the caption's animator state and its clip, so the two lengths cannot drift apart.
constexpr float StartCaptionSeconds = 1.5f;
// Shared by the three praise clips and their states, so each word lasts equally long.
constexpr float PraiseSeconds = 0.8f;

const Color PanelShade{0.05f, 0.08f, 0.12f, 0.75f};
const Color ButtonGreen{0.25f, 0.7f, 0.3f, 1.0f};
const Color ButtonOrange{0.95f, 0.6f, 0.2f, 1.0f};
const Color CoinGold{1.0f, 0.8f, 0.15f, 1.0f};

// Size of the one set of coin objects that AddCoinFlight builds up front; a payout gets the whole
// set, whatever the amount paid.
constexpr int FlyingCoins = 8;

// Anchors are fractions of the parent with y pointing up, so the top edge is y = 1. Positions
// given next to them are offsets from that point, which is why things hung from the top have a
// negative y.
const Vector2 Centre{0.5f, 0.5f};
const Vector2 TopLeft{0.0f, 1.0f};
const Vector2 TopCentre{0.5f, 1.0f};
const Vector2 TopRight{1.0f, 1.0f};


// All four insets are zero, so the new object covers its parent exactly and follows it when the
// screen size changes.
GameObject& AddStretchedPanel(Scene& scene, Transform& parent, const std::string& name) {
    GameObject& g = Ui::CreateObject(scene, name, parent);
    g.GetComponent<RectTransform>()->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    return g;
}

// A clip that scales its object: `keys` are (time, uniform scale).
std::shared_ptr<const AnimationClip> ScaleClip(const std::string& name, std::vector<std::pair<float, float>> keys) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    std::vector<Vector3Key> scaleKeys;
    for (const auto& [time, scale] : keys) {
        // Only x and y follow the key; z stays at 1 even when the scale is 0, matching the start
        // scale that the caption and praise labels are given.
        scaleKeys.push_back({time, Vector3{scale, scale, 1.0f}});
    }
    clip->AddCurve("", ClipProperty::LocalScale, std::move(scaleKeys));
    return clip;
}

// Hidden (scale 0) until one of its states plays, and hidden again after it.
AnimatorState HiddenState() { return {"Hidden", 0.1f, false, ScaleClip("Hidden", {{0.0f, 0.0f}}), ""}; }

// A word that pops in, holds and shrinks away within `length` seconds.
std::shared_ptr<const AnimationClip> PopClip(const std::string& name, float length) {
    // The key times are shares of `length`, so the shape stays the same at any duration. For 1.5
    // seconds: 0 at the start, overshoot to 1.2 at 0.3, settle to 1 at 0.525, hold until 1.2, back
    // to 0 at 1.5. Ending on 0 matches the Hidden state, so there is no jump when the word is
    // over.
    return ScaleClip(name, {{0.0f, 0.0f}, {length * 0.2f, 1.2f}, {length * 0.35f, 1.0f}, {length * 0.8f, 1.0f},
                            {length, 0.0f}});
}

void AddCamera(Scene& scene, LevelFlowHandles& flow) {
    GameObject& camera = scene.CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0.0f, 6.0f, -10.0f});
    camera.transform().SetEulerAngles({20.0f, 0.0f, 0.0f});
    flow.camera = &camera.AddComponent<Camera>();
    flow.mainCamera = camera;
}

// Builds the caption with no words in it. The text to show travels separately: AddLevelFlow gives
// the caption option to GameManager, while this label and its animator go to the StartText
// component.
void AddStartText(Scene& scene, Transform& canvas, LevelFlowHandles& flow) {
    Text& label = Ui::CreateLabel(scene, canvas, "StartText", "", Centre, {0.0f, 200.0f}, {1000.0f, 220.0f}, 96.0f);
    GameObject& g = label.gameObject();
    // Starts at the same scale as the Hidden state, so the label is already invisible before the
    // animator has applied a clip.
    g.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back(HiddenState());
    controller->states.push_back({"StartText", StartCaptionSeconds, false, PopClip("StartText", StartCaptionSeconds), ""});
    controller->defaultState = "Hidden";
    Animator& animator = g.AddComponent<Animator>(controller);
    StartText& startText = g.AddComponent<StartText>();
    startText.text = label;
    startText.animator = animator;
    flow.startText = g;
}

// Builds the balance row in the top right corner, with the icon at its left edge and the number at
// its right. Icon and number take 80 + 220 = 300 of the 320 units of width; widening one means
// widening the row too.
void AddCoins(Scene& scene, Transform& canvas, LevelFlowHandles& flow) {
    GameObject& coins = Ui::CreateAnchored(scene, "Coins", canvas, TopRight, {-40.0f, -40.0f}, {320.0f, 90.0f});
    GameObject& icon = Ui::CreateAnchored(scene, "CoinIcon", coins.transform(), {0.0f, 0.5f}, {0.0f, 0.0f},
                                          {80.0f, 80.0f});
    Image& iconImage = icon.AddComponent<Image>();
    iconImage.sprite = "circle_coin";
    iconImage.color = CoinGold;
    iconImage.raycastTarget = false;
    Text& money = Ui::CreateLabel(scene, coins.transform(), "MoneyText", "0", {1.0f, 0.5f}, {0.0f, 0.0f},
                           {220.0f, 90.0f}, 64.0f);
    money.alignment = TextAlignment::Right;
    PlayerMoney& playerMoney = coins.AddComponent<PlayerMoney>();
    playerMoney.moneyText = money;
    flow.moneyText = money;
    flow.playerMoney = playerMoney;
    // The icon and the whole row are kept as separate handles because a payout uses them
    // differently: AddPayout sets the icon as `balance` and the row as `bumped`.
    flow.balanceCoin = icon.GetComponent<RectTransform>();
    flow.balance = coins.GetComponent<RectTransform>();
}

// The coins that fly from a level-end panel to the balance: one set, shared by both panels.
void AddCoinFlight(Scene& scene, LevelFlowHandles& flow) {
    // The coins get a canvas of their own, so their drawing order is set independently of the
    // level, the balance row and the level-end panels.
    GameObject& canvas = Ui::CreateCanvas(scene, "CoinFlightCanvas", SortingOrders::CoinFlight);
    for (int i = 0; i < FlyingCoins; ++i) {
        GameObject& coin = Ui::CreateAnchored(scene, "FlyingCoin", canvas.transform(), {0.0f, 0.0f}, {0.0f, 0.0f},
                                              {96.0f, 96.0f});
        Image& image = coin.AddComponent<Image>();
        image.sprite = "icon_coin";
        image.color = CoinGold;
        image.raycastTarget = false;
        // The coins wait switched off, so none shows in the corner where they are all created.
        coin.SetActive(false);
        flow.flyingCoins.push_back(coin.GetComponent<RectTransform>());
    }
}

// The level's pay on a panel: a coin and a large "+N" that counts up, at `y` on its card.
RewardPayout& AddPayout(Scene& scene, GameObject& panel, Transform& card, const LevelFlowHandles& flow, float y,
                        float scale) {
    // `scale` shrinks the sizes, the font and the sideways offsets together, while `y` is used as
    // given. At 0.8 the coin is 96 units wide at x = -112 and the amount is set in size 96 at x =
    // 120; at 1 these are 120, -140, 120 and 150.
    GameObject& coin = Ui::CreateAnchored(scene, "RewardCoin", card, Centre, {-140.0f * scale, y},
                                          {120.0f * scale, 120.0f * scale});
    Image& image = coin.AddComponent<Image>();
    image.sprite = "icon_coin";
    image.color = CoinGold;
    image.raycastTarget = false;
    Text& amount = Ui::CreateLabel(scene, card, "RewardText", "+0", Centre, {150.0f * scale, y},
                                   {440.0f * scale, 150.0f * scale}, 120.0f * scale);
    amount.alignment = TextAlignment::Left;
    amount.color = Color{1.0f, 0.88f, 0.3f, 1.0f};
    RewardPayout& payout = panel.AddComponent<RewardPayout>();
    // These values are copied from the handles at this moment, so AddCoins and AddCoinFlight must
    // have run before. Filling the handles later would not reach this payout.
    payout.playerMoney = flow.playerMoney;
    payout.amountText = amount;
    payout.source = coin.GetComponent<RectTransform>();
    payout.balance = flow.balanceCoin;
    payout.bumped = flow.balance;
    // Both level-end panels receive the same coin objects, so two payouts running at once would
    // move the same coins.
    payout.coins = flow.flyingCoins;
    return payout;
}

// Builds an empty row and a prefab for its circles; no circle is created here. StageManager
// receives both through SetUpStageCircles.
void AddStageRow(Scene& scene, Transform& canvas, LevelFlowHandles& flow) {
    GameObject& row = Ui::CreateAnchored(scene, "StagePanel", canvas, TopCentre, {0.0f, -170.0f}, {900.0f, 100.0f});
    row.AddComponent<LayoutGroup>().spacing = 24.0f;
    flow.stagePanel = row;

    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"Idle", 0.0f, false, nullptr, ""});
    // The circle swells to 1.35 at 0.12 seconds and is back at 1 when the state ends at 0.3, so it
    // returns to Idle's look without a jump.
    controller->states.push_back(
        {"Animate", 0.3f, false, ScaleClip("Animate", {{0.0f, 1.0f}, {0.12f, 1.35f}, {0.3f, 1.0f}}), ""});
    controller->defaultState = "Idle";
    controller->transitions.push_back({"Animate", "Animate", ""});
    // The lambda holds the controller by shared pointer, so it outlives this function and is
    // shared by the circles made from the prefab instead of being rebuilt for each.
    flow.stagePrefab = MakePrefab("StageCircle", [controller](GameObject& root) {
        root.layer = 5;
        root.AddComponent<RectTransform>().SetAnchoredRect(Centre, {0.0f, 0.0f}, {72.0f, 72.0f});
        Image& image = root.AddComponent<Image>();
        // A circle starts as empty; the sprites for the current and completed stages are given to
        // StageManager separately.
        image.sprite = StageCircleEmptySprite;
        image.raycastTarget = false;
        root.AddComponent<Animator>(controller);
    });
}

// Unlike the win and lose panels, this one is left switched on when built.
GameObject& AddMainMenuPanel(Scene& scene, Transform& canvas, const LevelFlowOptions& options,
                             LevelFlowHandles& flow) {
    GameObject& panel = AddStretchedPanel(scene, canvas, "MainMenuPanel");
    Ui::CreateLabel(scene, panel.transform(), "Title", options.title, TopCentre, {0.0f, -380.0f}, {1000.0f, 160.0f}, 110.0f);
    flow.mainMenuPanel = panel;
    return panel;
}

// The count-up of the coin label when `panel` comes up, and the panel's own tap (anywhere but on
// its buttons) that ends the count at once.
void AddCoinCountUp(GameObject& panel, const LevelFlowHandles& flow, RewardPayout& payout) {
    // The component sits on the panel itself, the object that gets switched on and off, so it can
    // react when the panel comes up.
    CoinCountUpOnShow& countUp = panel.AddComponent<CoinCountUpOnShow>();
    countUp.playerMoney = flow.playerMoney;
    // The tap handler keeps Refs, which can be tested, instead of plain references. Each is
    // checked on its own when the tap comes, so if one component is gone the other still finishes.
    const Ref<CoinCountUpOnShow> finish = countUp;
    const Ref<RewardPayout> shown = payout;
    Button& tap = panel.AddComponent<Button>();
    tap.looksLikeAButton = false;  // the panel's shade stays a shade
    tap.AddListener([finish, shown] {
        if (finish) {
            finish->FinishNow();
        }
        if (shown) {
            shown->FinishNow();
        }
    });
}

// The card a level-end panel's words and buttons sit on (drawing only: it takes no presses).
void AddCard(Scene& scene, Transform& panel, const Vector2& position, const Vector2& size, const Color& colour) {
    Image& card = Ui::CreateAnchored(scene, "Card", panel, Centre, position, size).AddComponent<Image>();
    card.sprite = "panel_card";
    card.color = colour;
    card.raycastTarget = false;
}

// A level-end panel: its shade over the whole screen fades in, and what sits on it ("Content")
// pops in, both as drawn.
GameObject& AddLevelEndPanel(Scene& scene, Transform& canvas, const std::string& name, Transform*& content) {
    // The panel carries the shade, and a child carries the pop. With both on one object, the pop's
    // scaling would also shrink the shade and uncover the screen edges. Callers put the card,
    // words and buttons under `content`, and components that belong to the whole panel on the
    // returned object.
    GameObject& panel = MakePanelShade(AddStretchedPanel(scene, canvas, name), PanelShade);
    GameObject& onTop = AddStretchedPanel(scene, panel.transform(), "Content");
    onTop.AddComponent<ShowEase>().kind = EaseKind::Pop;
    content = &onTop.transform();
    return panel;
}

GameObject& AddLosePanel(Scene& scene, Transform& canvas, UIManager& ui, LevelFlowHandles& flow) {
    Transform* content = nullptr;
    GameObject& panel = AddLevelEndPanel(scene, canvas, "LosePanel", content);
    // Added ahead of the title, payout and button that sit on it.
    AddCard(scene, *content, {0.0f, 30.0f}, {900.0f, 820.0f}, Color{0.62f, 0.25f, 0.27f, 1.0f});
    Ui::CreateLabel(scene, *content, "LoseTitle", "Level failed", Centre, {0.0f, 300.0f}, {1000.0f, 160.0f}, 100.0f);
    const Ref<UIManager> manager = ui;
    AddFlowButton(scene, *content, "RestartButton", "Try again", Centre, {0.0f, -250.0f}, {560.0f, 170.0f},
                  [manager] { manager->RestartGame(); });
    // A loss pays too, less: shown the same way, and the label counts to the new balance.
    AddCoinCountUp(panel, flow, AddPayout(scene, panel, *content, flow, 40.0f, 0.8f));
    // Built complete, then switched off. UIManager gets the panel from AddLevelFlow, so it can be
    // shown later.
    panel.SetActive(false);
    flow.losePanel = panel;
    return panel;
}

GameObject& AddWinPanel(Scene& scene, Transform& canvas, UIManager& ui, LevelFlowHandles& flow) {
    Transform* content = nullptr;
    GameObject& panel = AddLevelEndPanel(scene, canvas, "WinPanel", content);
    AddCard(scene, *content, {0.0f, 0.0f}, {940.0f, 1200.0f}, Color{0.22f, 0.46f, 0.78f, 1.0f});
    // Left blank here, since the level is not known while building; WinPanelManager receives the
    // label further down.
    Text& levelText =
        Ui::CreateLabel(scene, *content, "LevelText", "", Centre, {0.0f, 420.0f}, {1000.0f, 160.0f}, 110.0f);
    Ui::CreateLabel(scene, *content, "WinTitle", "Complete!", Centre, {0.0f, 260.0f}, {1000.0f, 140.0f}, 90.0f);
    const Ref<UIManager> manager = ui;
    AddFlowButton(scene, *content, "NextButton", "Next", Centre, {0.0f, -200.0f}, {560.0f, 170.0f},
                  [manager] { manager->LoadNextLevel(); });
    // AddFlowButton paints its buttons green, so the replay button is recoloured afterwards
    // through the returned object. Together with its smaller size, this sets it apart from "Next".
    AddFlowButton(scene, *content, "RestartButton", "Play again", Centre, {0.0f, -420.0f},
                  {460.0f, 130.0f}, [manager] { manager->RestartGame(); })
        .GetComponent<Image>()
        ->color = ButtonOrange;
    panel.AddComponent<WinPanelManager>().levelText = levelText;
    // The payout is an argument, so it is built and attached to the panel before AddCoinCountUp
    // runs, and the panel's tap can finish both the payout and the label's count.
    AddCoinCountUp(panel, flow, AddPayout(scene, panel, *content, flow, 60.0f, 1.0f));
    panel.SetActive(false);
    flow.winPanel = panel;
    return panel;
}

// Confetti over the whole screen: two cannons in the lower corners shoot across it and a shower
// falls from the top edge, all at once when the level is won.
GameObject& AddConfetti(Scene& scene, Transform& canvas) {
    GameObject& g = AddStretchedPanel(scene, canvas, "Confetti");
    // `angle` turns a cannon around z, with 0 shooting straight up. The left one at -28 leans
    // right, the right one at 28 mirrors it, and 180 points the top one down. The top one is slow
    // with a wide cone, 420 and 85 against 2000 and 22, which makes a shower instead of a jet.
    // Together they launch 110 + 110 + 120 = 340 pieces.
    const struct {
        const char* name;
        Vector2 anchor;
        Vector2 position;
        float angle;
        float speed;
        float cone;
        int count;
        uint32_t seed;
    } cannons[] = {
        {"ConfettiLeft", {0.0f, 0.0f}, {20.0f, 260.0f}, -28.0f, 2000.0f, 22.0f, 110, 11},
        {"ConfettiRight", {1.0f, 0.0f}, {-20.0f, 260.0f}, 28.0f, 2000.0f, 22.0f, 110, 12},
        {"ConfettiTop", {0.5f, 1.0f}, {0.0f, 40.0f}, 180.0f, 420.0f, 85.0f, 120, 13},
    };
    for (const auto& c : cannons) {
        GameObject& cannon = Ui::CreateAnchored(scene, c.name, g.transform(), c.anchor, c.position, {10.0f, 10.0f});
        cannon.transform().SetLocalEulerAngles({0.0f, 0.0f, c.angle});
        ParticleSystem& particles = cannon.AddComponent<ParticleSystem>();
        particles.simulationSpace = ParticleSpace::Canvas;
        particles.palette = {{0.95f, 0.3f, 0.3f, 1.0f}, {0.3f, 0.8f, 0.35f, 1.0f}, {0.3f, 0.5f, 0.95f, 1.0f},
                             {1.0f, 0.85f, 0.2f, 1.0f}, {0.85f, 0.4f, 0.9f, 1.0f}};
        particles.startSize = 20.0f;
        particles.startSpeed = c.speed;
        particles.speedSpread = 0.6f;
        particles.startLifetime = 2.5f;
        particles.duration = 2.5f;
        particles.burstCount = c.count;
        particles.gravityModifier = 0.9f;
        particles.coneAngle = c.cone;
        // The parent is switched off below, so the burst waits until the parent is switched on; no
        // separate call to start each cannon is needed.
        particles.playOnAwake = true;
        // Each cannon has its own seed, so the two side cannons, which are otherwise mirrored, do
        // not throw matching patterns.
        particles.randomSeed = c.seed;
    }
    g.SetActive(false);
    return g;
}

// One burst centred on the same spot as the praise label, 450 units above the middle. At speed 500
// for 0.8 seconds a spark travels roughly 400 units, before gravity is counted.
GameObject& AddFireworks(Scene& scene, Transform& canvas) {
    GameObject& g = Ui::CreateAnchored(scene, "Fireworks", canvas, Centre, {0.0f, 450.0f}, {10.0f, 10.0f});
    ParticleSystem& particles = g.AddComponent<ParticleSystem>();
    particles.simulationSpace = ParticleSpace::Canvas;
    particles.palette = {{1.0f, 0.9f, 0.3f, 1.0f}, {1.0f, 0.5f, 0.2f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    particles.startSize = 14.0f;
    particles.startSpeed = 500.0f;
    particles.startLifetime = 0.8f;
    particles.duration = 0.8f;
    particles.burstCount = 90;
    particles.gravityModifier = 0.3f;
    // A half-angle this wide covers every direction, so the sparks spread as a ball and not as a
    // jet like the confetti.
    particles.coneAngle = 180.0f;
    particles.playOnAwake = true;
    particles.randomSeed = 7;
    g.SetActive(false);
    return g;
}

// One label serves all three praise words: each has its own state on the same animator, and the
// label rests at scale 0 between them.
GameObject& AddPraiseLabel(Scene& scene, Transform& canvas) {
    Text& label = Ui::CreateLabel(scene, canvas, "StimulText", "", Centre, {0.0f, 450.0f}, {900.0f, 200.0f}, 120.0f);
    label.color = Color{1.0f, 0.85f, 0.2f, 1.0f};
    GameObject& g = label.gameObject();
    g.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    StimulAnimations animations;
    animations.GoodAnimStateClip = PopClip("Good", PraiseSeconds);
    animations.PerfectAnimStateClip = PopClip("Perfect", PraiseSeconds);
    animations.InsaneAnimStateClip = PopClip("Insane", PraiseSeconds);
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back(HiddenState());
    for (const auto& clip :
         {animations.GoodAnimStateClip, animations.PerfectAnimStateClip, animations.InsaneAnimStateClip}) {
        // The state takes its name from the clip, and the clip is the same object StimulationText
        // is given, so a state can be found from its clip's name. A new praise word needs a clip
        // above and an entry in this loop.
        controller->states.push_back({clip->name, PraiseSeconds, false, clip, ""});
    }
    controller->defaultState = "Hidden";
    g.AddComponent<Animator>(controller);
    g.AddComponent<StimulationText>().animations = animations;
    return g;
}

}  // namespace

// Builds a green button with a centred label and returns its object, so a caller can restyle it.
// The image is both the button's background and its target graphic. The label gets the button's
// full size, so long words have the whole width but no margin.
GameObject& AddFlowButton(Scene& scene, Transform& parent, const std::string& name, const std::string& label,
                          const Vector2& anchor, const Vector2& position, const Vector2& size,
                          std::function<void()> onClick) {
    GameObject& g = Ui::CreateAnchored(scene, name, parent, anchor, position, size);
    Image& image = g.AddComponent<Image>();
    image.color = ButtonGreen;
    Button& button = g.AddComponent<Button>();
    button.targetGraphic = image;
    button.AddListener(std::move(onClick));
    Ui::CreateLabel(scene, g.transform(), "Label", label, Centre, {0.0f, 0.0f}, size, 64.0f);
    return g;
}

// Builds the whole scene and returns the handles by value. The steps depend on each other:
// managers exist before the UI that refers to them, the balance and flying coins come before the
// level-end panels, and the effects come before SceneObjectsManager is given them.
LevelFlowHandles AddLevelFlow(Scene& scene, const LevelFlowOptions& options) {
    LevelFlowHandles flow;

    scene.CreateGameObject("EventAggregatorCleaner").AddComponent<EventAggregatorCleaner>();
    scene.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
    AddCamera(scene, flow);

    // UIManager comes before UIAnimationManager: a panel is switched on before its slide starts.
    UIManager& ui = scene.CreateGameObject("UIManager").AddComponent<UIManager>();
    flow.uiManager = ui;
    flow.levelManager = &scene.CreateGameObject("LevelManager").AddComponent<LevelManager>();
    scene.CreateGameObject("PlayerManager").AddComponent<PlayerManager>();
    scene.CreateGameObject("PlayerInputManager").AddComponent<PlayerInputManager>();
    GameManager& gameManager = scene.CreateGameObject("GameManager").AddComponent<GameManager>();
    gameManager.startText = options.caption;
    SceneObjectsManager& objects = scene.CreateGameObject("SceneObjectsManager").AddComponent<SceneObjectsManager>();
    flow.sceneObjects = objects;
    scene.CreateGameObject("UIAnimationManager").AddComponent<UIAnimationManager>();
    // Checked once, while the scene is being built: turning developer mode on afterwards does not
    // add the tools to this scene.
    if (DevMode::Enabled()) {
        scene.CreateGameObject("DebugTools").AddComponent<DebugTools>();
    }

    GameObject& canvas = Ui::CreateCanvas(scene, "Canvas", SortingOrders::Level);
    flow.canvas = canvas;
    Transform& root = canvas.transform();
    ui.scoreText = &Ui::CreateLabel(scene, root, "ScoreText", "", TopLeft, {40.0f, -40.0f}, {320.0f, 90.0f}, 64.0f);
    flow.scoreText = ui.scoreText;
    GameObject& coinsCanvas = Ui::CreateCanvas(scene, "CoinsCanvas", SortingOrders::Coins);
    // These two calls must stay ahead of the win and lose panels, whose payouts copy the balance
    // handles and the list of flying coins.
    AddCoins(scene, coinsCanvas.transform(), flow);
    AddCoinFlight(scene, flow);
    // Without this option the stage row and prefab are never made, and their handles stay as
    // LevelFlowHandles initialises them.
    if (options.stageCircles) {
        AddStageRow(scene, root, flow);
    }
    AddStartText(scene, root, flow);
    ui.mainMenuPanel = AddMainMenuPanel(scene, root, options, flow);
    // The win and lose panels and the confetti share this canvas, while fireworks and praise go on
    // the level's own canvas.
    GameObject& levelEnd = Ui::CreateCanvas(scene, "LevelEndCanvas", SortingOrders::LevelEnd);
    ui.losePanel = AddLosePanel(scene, levelEnd.transform(), ui, flow);
    ui.winPanel = AddWinPanel(scene, levelEnd.transform(), ui, flow);

    flow.confettiVFX = AddConfetti(scene, levelEnd.transform());
    flow.fireworkVFX = AddFireworks(scene, root);
    flow.stimulText = AddPraiseLabel(scene, root);
    // SceneObjectsManager was created before these objects existed, so its references are filled
    // in here, after the last of them is built.
    objects.startText = flow.startText;
    objects.confettiVFX = flow.confettiVFX;
    objects.fireworkVFX = flow.fireworkVFX;
    objects.stimulText = flow.stimulText;
    // Every game scene counts its level ends for the interstitial and asks for consent once; a
    // level started with the question unanswered waits for the answer before its caption.
    if (options.ads) {
        const Ref<AdConsent> consent = AddAdsToScene(scene).consent;
        // GameManager gets a question to ask, not a fixed answer, because consent can be given
        // after the scene is built. It returns true while the consent object exists and is
        // unanswered; if that object is gone it returns false, so the start is not held for an
        // answer that cannot come. Without ads, holdStart is left untouched.
        gameManager.holdStart = [consent] { return consent && !AdConsent::Answered(); };
    }
    AddPausePanel(scene, root);
    return flow;
}

// Call it with the handles from an AddLevelFlow that had stageCircles on, since only then do they
// hold a row and a prefab. The empty sprite is not passed, as the prefab already starts with it.
void SetUpStageCircles(StageManager& manager, const LevelFlowHandles& flow) {
    manager.stagePanel = flow.stagePanel;
    manager.stagePrefab = flow.stagePrefab;
    manager.stageCurrent = StageCircleCurrentSprite;
    manager.stageComplete = StageCircleCompleteSprite;
}
