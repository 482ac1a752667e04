#pragma once

#include "game/levelflow/PlayerMoney.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

// On the win and lose panels: the level's pay shown where the player looks. The panel's "+N"
// counts up from +0 beside its coin, then coins fly from it to the balance in the corner, which
// bumps as each lands (the balance's own count runs as before, PlayerMoney). Display only: it
// reads the reward PlayerMoney credited and changes nothing of the game.
class RewardPayout : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // The panel's tap: the whole amount at once, no coins left in the air.
    void FinishNow();

    // What the panel shows for an amount.
    static std::string AmountText(int amount);
    // How many coins fly for an amount: one a coin up to a handful.
    static int CoinsFor(int amount);

    // Set in the scene.
    Ref<PlayerMoney> playerMoney;
    Ref<Text> amountText;
    Ref<RectTransform> source;   // the panel's coin, where the flight starts
    Ref<RectTransform> balance;  // the balance's coin, where it lands
    Ref<RectTransform> bumped;   // what bumps on each landing (the balance)
    std::vector<Ref<RectTransform>> coins;  // the flying coins, on a canvas above everything of the level

    // Game seconds from the panel's showing.
    float countStart = 0.15f;
    float countSeconds = 0.45f;
    float flightStart = 0.4f;
    float flightSeconds = 0.4f;
    float stagger = 0.06f;
    float bumpSeconds = 0.16f;

private:
    Routine Show();
    void Pose(float t);
    void Rest();
    void Write(int shown);

    int amount = 0;
    float fullSize = 0.0f;  // the label's font size as built, for amounts of a few digits
    RoutineId showing = 0;
};
