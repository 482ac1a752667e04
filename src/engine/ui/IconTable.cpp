/*
 * Keeps one shared map from sprite name to drawing, built on first use.
 */
#include "engine/ui/IconTable.h"

#include <functional>
#include <map>
#include <utility>

namespace {
std::map<std::string, IconDrawing, std::less<>>& Table() {
    static std::map<std::string, IconDrawing, std::less<>> table;
    return table;
}
}  // namespace

bool RegisterIcon(std::string sprite, IconDrawing drawing) {
    if (sprite.empty()) {
        return false;
    }
    // emplace leaves an existing entry alone, so the first drawing registered wins.
    return Table().emplace(std::move(sprite), std::move(drawing)).second;
}

// Map nodes do not move, so the pointer stays valid as more icons are registered.
const IconDrawing* FindIcon(std::string_view sprite) {
    const auto& table = Table();
    const auto it = table.find(sprite);
    return it == table.end() ? nullptr : &it->second;
}
