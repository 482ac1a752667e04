#include "game/levelflow/LevelManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "game/content/GameCatalogue.h"
#include "game/levelflow/GameConstants.h"

#include <algorithm>
#include <limits>

using EventAggregation::EventAggregator;

void LevelManager::RegisterService() { ServiceLocator::Instance().Register<LevelManager>(this); }

void LevelManager::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnLoadNextLevel>(this, &LevelManager::LoadNextLevel);
    EventAggregator::Subscribe<OnRestartGame>(this, &LevelManager::RestartLevel);
}

void LevelManager::OnEnable() { SubscribeToNecessaryEvents(); }

void LevelManager::Start() {
    if (PlayerPrefs::HasKey(GameConstants::PrefsCurrentLevel)) {
        // Levels count from 1: a counter of 0 or below in a hand-edited save would pay negative
        // rewards and show "Level -5".
        currentLevel = std::max(1, PlayerPrefs::GetInt(GameConstants::PrefsCurrentLevel));
    } else {
        currentLevel = 1;
    }
}

void LevelManager::OnDestroy() {
    EventAggregator::Unsubscribe<OnLoadNextLevel>(this, &LevelManager::LoadNextLevel);
    EventAggregator::Unsubscribe<OnRestartGame>(this, &LevelManager::RestartLevel);
}

void LevelManager::LoadNextLevel() {
    UpdateCurrentLevel();
    // The circle is the catalogue's, in the order the games registered: WoodCut, SheepShave,
    // DropIt, GrowIt and round again. Contract: docs/CONTRACT.md (scenes).
    SceneManager::LoadScene(NextGameInCircle(SceneManager::GetActiveScene().name()));
}

void LevelManager::RestartLevel() { SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex()); }

void LevelManager::UpdateCurrentLevel() {
    Debug::Log("UpdateActiveLevel");
    Debug::Log(Format("<color=red> Setted active level prefs to currentlevel = {0} </color>", {Str(currentLevel)}));
    // A counter at the top of the range stays there rather than wrapping to a negative level.
    if (currentLevel < std::numeric_limits<int>::max()) {
        currentLevel += 1;
    }
    PlayerPrefs::SetInt(GameConstants::PrefsCurrentLevel, currentLevel);
}
