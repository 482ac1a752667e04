#include "game/levelflow/MenuStatus.h"

#include "engine/log/Format.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/levelflow/GameConstants.h"
#include "game/levelflow/WholeNumber.h"

#include <algorithm>

namespace Keys = GameConstants::WoodCut::Constants;

// As the level counter reads it: a hand-edited counter below 1 plays level 1.
int MenuStatus::CurrentLevel() { return std::max(1, PlayerPrefs::GetInt(GameConstants::PrefsCurrentLevel, 1)); }

// Whole coins, as the coin label of a level shows them.
int MenuStatus::Coins() { return WholeNumber(PlayerPrefs::GetFloat(Keys::PrefsMoney, 0.0f)); }

void MenuStatus::Start() {
    if (coins) {
        coins->text = Str(Coins());
    }
    if (level) {
        level->text = "Level " + Str(CurrentLevel());
    }
}
