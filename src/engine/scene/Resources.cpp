/*
 * Keeps lists of prefabs in one in-process table keyed by folder name. Registering and loading
 * both check the name first, so a refused name logs an error and never becomes a key.
 */
#include "engine/scene/Resources.h"

#include "engine/log/Debug.h"

#include <map>

namespace {
// Built on first call, so start-up order does not matter; std::less<> lets find take a string_view
// without making a string.
std::map<std::string, std::vector<PrefabRef>, std::less<>>& Folders() {
    static std::map<std::string, std::vector<PrefabRef>, std::less<>> folders;
    return folders;
}
}  // namespace

namespace Resources {
bool IsValidFolderName(std::string_view folder) {
    if (folder.empty() || folder.size() > 64) {
        return false;
    }
    for (const char c : folder) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

void Register(const std::string& folder, PrefabRef prefab) {
    if (!IsValidFolderName(folder)) {
        Debug::LogError("Refused resource folder name \"" + folder + "\"");
        return;
    }
    auto& list = Folders()[folder];
    // The first prefab registered under a name stays; a later one with that name is dropped.
    for (const auto& p : list) {
        if (p->name == prefab->name) {
            return;  // builders may register again when a scene is rebuilt
        }
    }
    list.push_back(std::move(prefab));
}

// Hands out a copy of the list; a valid but unknown folder gives an empty one without logging.
std::vector<PrefabRef> LoadAll(std::string_view folder) {
    if (!IsValidFolderName(folder)) {
        Debug::LogError("Refused resource folder name \"" + std::string(folder) + "\"");
        return {};
    }
    const auto it = Folders().find(folder);
    if (it == Folders().end()) {
        return {};
    }
    return it->second;
}

void ClearForTests() { Folders().clear(); }
}  // namespace Resources
