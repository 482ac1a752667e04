#pragma once

#include "core/events/IEventSubscriber.h"
#include "core/services/Service.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <vector>

// The level's panels: shows the win panel when the level is won and the lose panel when it is
// lost, and offers the panel buttons their actions.
class UIManager : public Service, public EventAggregation::IEventSubscriber {
public:
    void RegisterService() override;
    void SubscribeToNecessaryEvents() override;

    void OnEnable() override;
    // Collects the panels: main menu, lose, win.
    void Start() override;

    // Panel buttons.
    void StartGame();
    void LoadNextLevel();
    void RestartGame();

    Ref<Text> GetScoreText() const { return scoreText; }

    // Set in the scene.
    Ref<Text> scoreText;
    Ref<GameObject> mainMenuPanel;
    Ref<GameObject> losePanel;
    Ref<GameObject> winPanel;

    std::vector<Ref<GameObject>> allPanels;

private:
    void ShowWinPanel();
    void ShowLosePanel();
    void ShowPanel(const Ref<GameObject>& panel);
    // Tells the headless runner once per scene that this level has ended.
    void ReportLevelEnd(bool won);

    bool levelEndReported = false;
};
