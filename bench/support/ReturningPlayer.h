#pragma once

#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdConsent.h"

// A player who answered the ad question at an earlier start. On a fresh store the question stands
// over the level until answered; the app's autoplayers answer it, but a game's own bot plays only
// its game, and would wait under it until the level's time ran out.
inline void AnswerTheAdQuestion() { PlayerPrefs::SetInt(AdConsent::AdConsentTag, 2); }
