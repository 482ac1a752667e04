#pragma once

#include "core/registry/Registry.h"
#include "engine/audio/SoundBank.h"

#include <vector>

// Every sound the game plays, one row each, made by the synthesiser at start-up. The names are
// what game code passes to Audio::Play and Audio::Loop; docs/AUDIO.md has the same table. The
// shared flow and each game register their own rows from their content registration.
const std::vector<SoundDef>& GameSounds();

// Appends `rows` to the table in their order; a row whose name is in the table already takes
// that row's place. The order is the log's: the bank numbers the sounds as it finds them
// (SoundBank.h), so the flow's rows come first and then each game's, as registered.
void RegisterSounds(std::vector<SoundDef> rows);

// The table as it is now comes back when the returned scope ends.
[[nodiscard]] RegistryScope KeepSoundTable();
