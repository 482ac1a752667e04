#pragma once

#include "core/events/IEventSubscriber.h"
#include "core/services/ServiceRequester.h"
#include "game/levelflow/LevelManager.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include <vector>

// The coin balance: pays the level's reward into the store when the level ends and shows the
// balance on a label, counting up (or down) in steps of 5 when asked. Whatever a hand-edited
// save holds, the balance stays within +-MaxMoney (it saturates there instead of jumping) and a
// reward is never negative.
inline constexpr float MaxMoney = 2000000000.0f;  // exact in a 32-bit float and an int

class PlayerMoney : public Component, public ServiceRequester, public EventAggregation::IEventSubscriber {
public:
    void CacheNecessaryService() override;
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    void Start() override;

    // Writes the stored balance, as a whole number, into the label.
    void UpdateMoneyText();
    // Counts the label from what it shows to the stored balance, one step per frame.
    void StartMoneyAnimation();
    // Ends every count-up under way at once: the label shows the stored balance, in white.
    void FinishMoneyAnimation();

    // What the last level's end added to the balance as the label shows it (whole coins): the
    // panels' "+N". 0 before any.
    int LastReward() const { return lastReward; }

    // Set in the scene.
    Ref<Text> moneyText;

    Ref<LevelManager> levelManager;

private:
    void AddWinReward();
    void AddLoseReward();
    // Credits `amount` x level x (1 + bonus) coins.
    void AddMoney(float amount);
    // The stored balance within +-MaxMoney, truncated toward zero.
    int GetMoney() const;
    Routine MoneyAnimation();

    std::vector<RoutineId> countUps;
    int lastReward = 0;
};
