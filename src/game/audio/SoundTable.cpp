#include "game/audio/SoundTable.h"

#include <utility>

namespace {
const std::string& NameOf(const SoundDef& def) { return def.name; }

// Made on first use: the tests register the game's content while the program starts.
Registry<SoundDef>& Table() {
    static Registry<SoundDef> table(NameOf);
    return table;
}
}  // namespace

const std::vector<SoundDef>& GameSounds() { return Table().Rows(); }

void RegisterSounds(std::vector<SoundDef> rows) {
    for (SoundDef& row : rows) {
        Table().Add(std::move(row));
    }
}

RegistryScope KeepSoundTable() {
    return RegistryScope([saved = Table().Rows()] { Table().Restore(saved); });
}
