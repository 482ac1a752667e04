/*
 * Switches between the menu, win and lose panels and turns requests from the interface into
 * events. A win or a death shows its panel, stops looping sounds, plays its own sound and reports
 * the result. The three request methods only publish, and leave the work to whoever listens.
 */
#include "game/levelflow/UIManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/audio/Audio.h"
#include "engine/host/LevelReport.h"
#include "engine/scene/Scene.h"

using EventAggregation::EventAggregator;

void UIManager::RegisterService() { ServiceLocator::Instance().Register<UIManager>(this); }

void UIManager::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnPlayerDie>(this, &UIManager::ShowLosePanel);
    EventAggregator::Subscribe<OnFinish>(this, &UIManager::ShowWinPanel);
}

void UIManager::OnEnable() { SubscribeToNecessaryEvents(); }

// ShowPanel hides just what is in this list, so before Start it would switch a panel on without
// hiding the others.
void UIManager::Start() { allPanels = {mainMenuPanel, losePanel, winPanel}; }

void UIManager::StartGame() { EventAggregator::Publish<OnStartGame>(); }

void UIManager::LoadNextLevel() { EventAggregator::Publish<OnLoadNextLevel>(); }

void UIManager::RestartGame() { EventAggregator::Publish<OnRestartGame>(); }

void UIManager::ShowWinPanel() {
    ShowPanel(winPanel);
    // Loops are stopped before the closing sound starts, so the two don't overlap.
    Audio::StopLoops();
    Audio::Play("win");
    ReportLevelEnd(true);
}

void UIManager::ShowLosePanel() {
    ShowPanel(losePanel);
    Audio::StopLoops();
    Audio::Play("lose");
    ReportLevelEnd(false);
}

void UIManager::ShowPanel(const Ref<GameObject>& panel) {
    // The panel about to be shown is switched off here too and comes back on below. A null panel
    // leaves all three hidden.
    for (const Ref<GameObject>& p : allPanels) {
        if (p) {
            p->SetActive(false);
        }
    }
    if (panel) {
        panel->SetActive(true);
    }
}

void UIManager::ReportLevelEnd(bool won) {
    // A level ends once: a second win or a loss after the win changes the panel, not the count.
    if (levelEndReported) {
        return;
    }
    // The first result stands: a win followed by a death is reported as a win.
    levelEndReported = true;
    LevelReport::Ended(scene().name(), won);
}
