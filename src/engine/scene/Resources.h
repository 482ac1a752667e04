#pragma once

#include "engine/scene/Prefab.h"

#include <string>
#include <string_view>
#include <vector>

// Named folders of templates, filled by the scene builders at start-up. A folder name is only
// ever a key into this table: nothing is read from disk, and a name that looks like a path is
// refused.
namespace Resources {
void Register(const std::string& folder, PrefabRef prefab);
std::vector<PrefabRef> LoadAll(std::string_view folder);
bool IsValidFolderName(std::string_view folder);
void ClearForTests();
}  // namespace Resources
