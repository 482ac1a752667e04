/*
 * Plays the reward on a level-end panel: enabling the panel starts a routine that reads the
 * reward, then poses the whole display once a frame from the elapsed time. Number, coins and bump
 * are all worked out from that one time, so a pose doesn't build on the pose before it. Running to
 * the end, a tap or disabling the panel all finish in the same resting state, with the coins
 * hidden and the bump undone.
 */
#include "game/levelflow/RewardPayout.h"

#include "engine/time/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr int MostCoins = 8;
constexpr float BumpScale = 0.28f;
// How far the flight bows out of its straight line, in canvas units.
constexpr float ArcHeight = 160.0f;
// Up to this many characters ("+9999") the amount is written at full size; longer ones shrink
// to stay on the card.
constexpr float FullSizeCharacters = 5.0f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float EaseOut(float p) { return 1.0f - (1.0f - p) * (1.0f - p) * (1.0f - p); }
float EaseInOut(float p) { return p * p * (3.0f - 2.0f * p); }

Vector2 CentreOf(const RectTransform& rect) { return rect.GetCanvasRect().center(); }
}  // namespace

std::string RewardPayout::AmountText(int value) { return "+" + std::to_string(value); }

int RewardPayout::CoinsFor(int value) { return std::clamp(value, 0, MostCoins); }

void RewardPayout::Write(int shown) {
    if (!amountText) {
        return;
    }
    // The built size is taken once, before the first shrink; reading it on each call would shrink
    // an already shrunken label again.
    if (fullSize <= 0.0f) {
        fullSize = amountText->fontSize;
    }
    amountText->text = AmountText(shown);
    const float characters = static_cast<float>(amountText->text.size());
    // "+12345" has 6 characters and gets 5/6 of the full size; "+50" stays at full size.
    amountText->fontSize = fullSize * std::min(1.0f, FullSizeCharacters / characters);
}

void RewardPayout::OnEnable() {
    // The panel comes up in the same moment the reward is paid, possibly just before it.
    amount = 0;
    // With the amount at 0 this writes "+0" and hides the coins, so nothing of an earlier showing
    // is left on the first frame.
    Pose(0.0f);
    showing = StartRoutine(Show());
}

void RewardPayout::OnDisable() { Rest(); }

void RewardPayout::FinishNow() {
    // The routine has to stop first, or its next frame would pose the coins again. The reward is
    // read afresh because a tap can come before the routine has read it.
    StopRoutine(showing);
    amount = playerMoney ? playerMoney->LastReward() : 0;
    Write(amount);
    Rest();
}

Routine RewardPayout::Show() {
    // Waiting a frame gives PlayerMoney time to credit the reward, whichever of the two handles
    // the level's end first.
    co_await NextFrame{};
    amount = playerMoney ? playerMoney->LastReward() : 0;
    const int flying = CoinsFor(amount);
    // Lasts until both the count and the last bump are over. With the default times and 8 coins
    // that is the larger of 0.6 and 0.4 + 0.48 + 0.4 + 0.16 = 1.44 seconds.
    const float end = std::max(countStart + countSeconds,
                               flightStart + static_cast<float>(flying) * stagger + flightSeconds + bumpSeconds);
    for (float t = Time::deltaTime(); t < end; t += Time::deltaTime()) {
        Pose(t);
        co_await NextFrame{};
    }
    Write(amount);
    Rest();
}

void RewardPayout::Pose(float t) {
    // The count runs fast at first and slows down: halfway through its time the share is 0.875, so
    // a reward of 200 shows +175.
    const float share = EaseOut(Clamp01((t - countStart) / countSeconds));
    Write(static_cast<int>(std::lround(static_cast<double>(amount) * share)));
    const int flying = CoinsFor(amount);
    // Stands for "no coin has landed yet": far longer than a bump, so the scale stays at 1.
    float sinceLanding = 1e9f;
    for (int i = 0; i < static_cast<int>(coins.size()); ++i) {
        const Ref<RectTransform>& coin = coins[static_cast<size_t>(i)];
        if (!coin) {
            continue;
        }
        // Below 0 the coin still waits, from 1 on it has landed. By default coin 3 starts at 0.4 +
        // 3 x 0.06 = 0.58 s and lands at 0.98 s.
        const float p = (t - flightStart - static_cast<float>(i) * stagger) / flightSeconds;
        const bool inFlight = i < flying && p >= 0.0f && p < 1.0f && source && balance;
        coin->gameObject().SetActive(inFlight);
        if (i < flying && p >= 1.0f) {
            // The smallest value belongs to the latest landing, so each new coin starts the bump
            // over.
            sinceLanding = std::min(sinceLanding, (p - 1.0f) * flightSeconds);
        }
        if (!inFlight) {
            continue;
        }
        const Vector2 from = CentreOf(*source);
        const Vector2 to = CentreOf(*balance);
        const float k = EaseInOut(p);
        Vector2 at = from + (to - from) * k;
        // The sine is 0 at both ends, so the bow leaves the start and the landing point exact and
        // is widest halfway.
        at.x -= std::sin(k * Mathf::PI) * ArcHeight;  // bowed away from the straight line
        coin->SetAnchoredPosition(at);
        const float size = 1.0f - 0.35f * k;  // smaller as it nears the corner
        coin->transform().SetLocalScale({size, size, 1.0f});
    }
    if (bumped) {
        // Jumps to 1.28 at a landing and falls evenly back to 1 over bumpSeconds.
        const float b = sinceLanding < bumpSeconds ? 1.0f + BumpScale * (1.0f - sinceLanding / bumpSeconds) : 1.0f;
        bumped->transform().SetLocalScale({b, b, 1.0f});
    }
}

void RewardPayout::Rest() {
    for (const Ref<RectTransform>& coin : coins) {
        if (coin) {
            coin->gameObject().SetActive(false);
        }
    }
    if (bumped) {
        bumped->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}
