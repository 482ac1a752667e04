/*
 * Copies the stored bonus and its cost from PlayerPrefs into the panel's two labels.
 */
#include "game/woodcut/BonusUpgradeUI.h"

#include "engine/log/Format.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/woodcut/GameConstants.h"
#include "game/levelflow/WholeNumber.h"

namespace Keys = GameConstants::WoodCut::Constants;

void BonusUpgradeUI::UpdateBonusText() const {
    // The bonus is stored as a fraction: 0.25 shows as 25%, and nothing stored as 0%.
    currentBonusText->text = Str(WholeNumber(PlayerPrefs::GetFloat(Keys::PrefsBonus, 0.0f) * 100.0f)) + "%";
    bonusCostText->text = Str(WholeNumber(PlayerPrefs::GetFloat(Keys::PrefsBonusCost, 0.0f)));
}
