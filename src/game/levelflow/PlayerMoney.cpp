#include "game/levelflow/PlayerMoney.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/ParseNumber.h"
#include "game/levelflow/GameConstants.h"
#include "game/levelflow/MoneyParameters.h"
#include "game/levelflow/WholeNumber.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string_view>

using EventAggregation::EventAggregator;
namespace Keys = GameConstants::WoodCut::Constants;

namespace {
constexpr int CountStep = 5;
// Within this distance of the target the count jumps to it.
constexpr int CountSnap = 4;
// A tick every this many frames while the count runs: a few a second, not one per coin.
constexpr int CoinTickFrames = 12;

// What the label shows as a whole number; a label that is not one counts from 0.
int ParseWholeNumber(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return ParseNumber<int>(text).value_or(0);
}
}  // namespace

void PlayerMoney::CacheNecessaryService() { levelManager = ServiceLocator::Instance().Get<LevelManager>(); }

void PlayerMoney::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnFinish>(this, &PlayerMoney::AddWinReward);
    EventAggregator::Subscribe<OnPlayerDie>(this, &PlayerMoney::AddLoseReward);
}

void PlayerMoney::OnEnable() {
    CacheNecessaryService();
    SubscribeToNecessaryEvents();
}

void PlayerMoney::Start() { UpdateMoneyText(); }

void PlayerMoney::UpdateMoneyText() { moneyText->text = Str(GetMoney()); }

void PlayerMoney::StartMoneyAnimation() { countUps.push_back(StartRoutine(MoneyAnimation())); }

void PlayerMoney::FinishMoneyAnimation() {
    for (const RoutineId id : countUps) {
        StopRoutine(id);
    }
    countUps.clear();
    UpdateMoneyText();
    moneyText->color = Color::white();
}

void PlayerMoney::AddWinReward() { AddMoney(GameParameters::MoneyWinReward); }

void PlayerMoney::AddLoseReward() {
    AddMoney(GameParameters::MoneyWinReward * GameParameters::MoneyLoseRewardRate);
}

void PlayerMoney::AddMoney(float amount) {
    const float level = static_cast<float>(levelManager->currentLevel);
    const float m = level * amount;
    const float bonus = PlayerPrefs::GetFloat(Keys::PrefsBonus, 0.0f);
    float reward = m + m * bonus;
    // A negative bonus (or a NaN of one) in a hand-edited save must not take coins away, and a
    // huge one must not make the balance infinite.
    reward = reward > 0.0f ? std::min(reward, MaxMoney) : 0.0f;
    Debug::Log(Format("<color=yellow>AddMoney Call. Amount == {0}</color>", {Str(reward)}));
    // The previous balance is truncated first: its fraction is dropped, the new reward's stays.
    const int before = GetMoney();
    PlayerPrefs::SetFloat(Keys::PrefsMoney, std::min(reward + static_cast<float>(before), MaxMoney));
    const long long rise = static_cast<long long>(GetMoney()) - before;  // a hand-edited debt may be near -MaxMoney
    lastReward = static_cast<int>(std::min<long long>(rise, std::numeric_limits<int>::max()));
}

int PlayerMoney::GetMoney() const {
    const float stored = PlayerPrefs::GetFloat(Keys::PrefsMoney, 0.0f);
    return WholeNumber(std::clamp(stored, -MaxMoney, MaxMoney));
}

Routine PlayerMoney::MoneyAnimation() {
    // Wide enough that a step or the distance never overflows near the ends of the int range.
    long long shown = ParseWholeNumber(moneyText->text);
    const long long target = GetMoney();
    const long long from = shown;
    while (shown != target) {
        Color colour = Color::green();
        if (target < shown) {
            shown -= CountStep;
            colour = Color::red();
        } else {
            shown += CountStep;
        }
        if (std::llabs(shown - target) <= CountSnap) {
            shown = target;
            colour = Color::white();
        }
        co_await WaitForEndOfFrame{};
        // The ticks climb through the count, a fifth from its first to its last.
        const double along = target != from ? static_cast<double>(shown - from) / static_cast<double>(target - from) : 1.0;
        Audio::Play("coin-tick", SoundCue{.minFramesApart = CoinTickFrames,
                                          .pitch = 1.0f + 0.5f * static_cast<float>(std::clamp(along, 0.0, 1.0))});
        // The colour goes with the number it belongs to: green or red while counting, white on
        // the balance itself.
        moneyText->text = Str(shown);
        moneyText->color = colour;
    }
}
