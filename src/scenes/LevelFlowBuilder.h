#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <functional>
#include <string>
#include <vector>

class Camera;
class LevelManager;
class PlayerMoney;
class RectTransform;
class Scene;
class SceneObjectsManager;
class StageManager;
class Text;
class UIManager;

// What a game scene asks of the level flow.
struct LevelFlowOptions {
    // The start caption, played before the level starts.
    std::string caption = "Get ready!";
    // The game's name on the main menu panel.
    std::string title;
    // A row of stage circles at the top of the screen, for the game's own stage manager.
    bool stageCircles = false;
    // The interstitial handler and the consent panel (every game scene has them; tests of the
    // flow alone may leave them out).
    bool ads = true;
};

// The pieces of the level flow a game builder goes on with. Object names (bots find buttons by
// name): "MainMenuPanel", "LosePanel" with "RestartButton", "WinPanel"
// with "NextButton" and "RestartButton", "StartText", "MoneyText", "ScoreText", "StagePanel",
// "Confetti", "Fireworks", "StimulText", "Main Camera".
struct LevelFlowHandles {
    Ref<GameObject> mainCamera;  // tagged "MainCamera"
    Ref<Camera> camera;
    Ref<GameObject> canvas;      // the level flow's canvas (sorting order 0)
    Ref<GameObject> mainMenuPanel;
    Ref<GameObject> losePanel;
    Ref<GameObject> winPanel;
    Ref<GameObject> startText;
    Ref<Text> scoreText;
    Ref<Text> moneyText;
    Ref<GameObject> stagePanel;   // absent without stage circles
    PrefabRef stagePrefab;        // one circle: an Image and an Animator with the trigger "Animate"
    Ref<GameObject> confettiVFX;
    Ref<GameObject> fireworkVFX;
    Ref<GameObject> stimulText;
    Ref<UIManager> uiManager;
    Ref<LevelManager> levelManager;
    Ref<PlayerMoney> playerMoney;
    Ref<SceneObjectsManager> sceneObjects;
    Ref<RectTransform> balance;      // "Coins": the balance's icon and label
    Ref<RectTransform> balanceCoin;  // its icon
    std::vector<Ref<RectTransform>> flyingCoins;
};

// Sprites of the stage circles.
inline const std::string StageCircleEmptySprite = "circle_empty";
inline const std::string StageCircleCurrentSprite = "circle_current";
inline const std::string StageCircleCompleteSprite = "circle_full";

// Everything a game scene needs to live through a level: the bus reset and the registry, the
// main camera, the canvas with its panels, buttons, coin label and effects, and the level-flow
// components (the debug keys when DevMode is on). Call it first in a scene builder, so the
// flow's objects come before the game's.
LevelFlowHandles AddLevelFlow(Scene& scene, const LevelFlowOptions& options);

// Gives a game's stage manager the row of circles AddLevelFlow made (stageCircles on).
void SetUpStageCircles(StageManager& manager, const LevelFlowHandles& flow);

// A button of the level flow's look: an image, a label, and `onClick`.
GameObject& AddFlowButton(Scene& scene, Transform& parent, const std::string& name, const std::string& label,
                          const Vector2& anchor, const Vector2& position, const Vector2& size,
                          std::function<void()> onClick);
