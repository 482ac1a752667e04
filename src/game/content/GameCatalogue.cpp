/*
 * Holds the games in one registry keyed by scene name and works out from it which scene follows
 * another. The circle is built anew on each call, so it follows the current rows, including after
 * a restore.
 */
#include "game/content/GameCatalogue.h"

#include <algorithm>
#include <utility>

namespace {
const std::string& SceneOf(const GameEntry& entry) { return entry.scene; }

// Made on first use: the tests register the game's content while the program starts.
Registry<GameEntry>& Catalogue() {
    static Registry<GameEntry> catalogue(SceneOf);
    return catalogue;
}
}  // namespace

void RegisterGame(GameEntry entry) { Catalogue().Add(std::move(entry)); }

const std::vector<GameEntry>& GameCatalogue() { return Catalogue().Rows(); }

std::string NextGameInCircle(const std::string& activeScene) {
    std::vector<const GameEntry*> circle;
    for (const GameEntry& entry : GameCatalogue()) {
        if (entry.inNextLevelCircle) {
            // Points into the registry's own rows, which holds as long as nothing is registered
            // during this call.
            circle.push_back(&entry);
        }
    }
    if (circle.empty()) {
        return activeScene;
    }
    const auto at =
        std::find_if(circle.begin(), circle.end(), [&](const GameEntry* e) { return e->scene == activeScene; });
    // With A, B and C in the circle, A leads to B, while C or a scene outside it leads to A; a
    // lone game leads to itself. The test for end() must come first, because std::next may not
    // step past it.
    if (at == circle.end() || std::next(at) == circle.end()) {
        return circle.front()->scene;
    }
    return (*std::next(at))->scene;
}

RegistryScope KeepGameCatalogue() {
    // The rows are copied into the scope, so later changes to the catalogue do not reach the saved
    // list.
    return RegistryScope([saved = Catalogue().Rows()] { Catalogue().Restore(saved); });
}
