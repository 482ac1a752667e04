/*
 * Shows the power and its cost from the stored prefs, not from the cutter, so a new value must be
 * saved before this runs.
 */
#include "woodcut/PowerUpgradeUI.h"

#include "platform/log/Format.h"
#include "platform/prefs/PlayerPrefs.h"
#include "woodcut/GameConstants.h"
#include "woodcut/WholeNumber.h"

namespace Keys = GameConstants::WoodCut::Constants;

void PowerUpgradeUI::UpdatePowerText() const {
    currentPowerText->text = Str(WholeNumber(PlayerPrefs::GetFloat(Keys::PrefsPower, 0.0f)));
    powerCostText->text = Str(WholeNumber(PlayerPrefs::GetFloat(Keys::PrefsPowerCost, 0.0f)));
}
