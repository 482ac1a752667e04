/*
 * Copies the saved power and its upgrade cost from PlayerPrefs into the two labels; a key not
 * stored yet shows as 0.
 */
#include "game/woodcut/PowerUpgradeUI.h"

#include "engine/log/Format.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/woodcut/GameConstants.h"
#include "game/levelflow/WholeNumber.h"

namespace Keys = GameConstants::WoodCut::Constants;

void PowerUpgradeUI::UpdatePowerText() const {
    currentPowerText->text = Str(WholeNumber(PlayerPrefs::GetFloat(Keys::PrefsPower, 0.0f)));
    powerCostText->text = Str(WholeNumber(PlayerPrefs::GetFloat(Keys::PrefsPowerCost, 0.0f)));
}
