/*
 * Reads the stored bonus and its cost afresh on each call and writes them as text; a key not yet
 * stored shows as zero.
 */
#include "woodcut/BonusUpgradeUI.h"

#include "platform/log/Format.h"
#include "platform/prefs/PlayerPrefs.h"
#include "woodcut/GameConstants.h"
#include "woodcut/WholeNumber.h"

namespace Keys = GameConstants::WoodCut::Constants;

void BonusUpgradeUI::UpdateBonusText() const {
    currentBonusText->text = Str(WholeNumber(PlayerPrefs::GetFloat(Keys::PrefsBonus, 0.0f) * 100.0f)) + "%";
    bonusCostText->text = Str(WholeNumber(PlayerPrefs::GetFloat(Keys::PrefsBonusCost, 0.0f)));
}
