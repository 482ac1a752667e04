// The folders of the engine, and those of the game, use each other in one direction: read from
// the includes of the sources themselves, so a new include that closes a circle fails here,
// naming the file that made it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// For each folder of src/<layer>, the other folders of it that it includes, each with one file
// that does.
using FolderUses = std::map<std::string, std::map<std::string, std::string>>;

FolderUses ReadIncludes(const std::string& layer) {
    const fs::path root = fs::path(HOMESTEAD_SOURCE_DIR) / "src" / layer;
    const std::string marker = "#include \"" + layer + "/";
    FolderUses uses;
    for (const auto& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory()) {
            continue;
        }
        const std::string name = folder.path().filename().string();
        auto& used = uses[name];
        for (const auto& file : fs::recursive_directory_iterator(folder.path())) {
            if (!file.is_regular_file()) {
                continue;
            }
            std::ifstream in(file.path());
            for (std::string line; std::getline(in, line);) {
                if (line.rfind(marker, 0) != 0) {
                    continue;
                }
                const std::string other = line.substr(marker.size(), line.find('/', marker.size()) - marker.size());
                if (other != name) {
                    used.emplace(other, fs::relative(file.path(), root).string());
                }
            }
        }
    }
    return uses;
}

// A circle through `from`, as "a (file) -> b (file) -> ... -> a"; empty when there is none.
std::string CircleThrough(const FolderUses& uses, const std::string& from) {
    std::vector<std::string> path;
    std::set<std::string> seen;
    std::string found;
    const auto walk = [&](const auto& self, const std::string& at) -> void {
        const auto it = uses.find(at);
        if (it == uses.end() || !found.empty()) {
            return;
        }
        for (const auto& [next, file] : it->second) {
            path.push_back(at + " (" + file + ")");
            if (next == from) {
                for (const auto& step : path) {
                    found += step + " -> ";
                }
                found += from;
                return;
            }
            if (seen.insert(next).second) {
                self(self, next);
                if (!found.empty()) {
                    return;
                }
            }
            path.pop_back();
        }
    };
    walk(walk, from);
    return found;
}

TEST(FolderDirections, NoFolderReachesItselfThroughOthers) {
    for (const std::string layer : {"engine", "game"}) {
        const FolderUses uses = ReadIncludes(layer);
        ASSERT_GT(uses.size(), 5u) << "the folders of src/" << layer << " were not found";
        for (const auto& [folder, used] : uses) {
            EXPECT_EQ(CircleThrough(uses, folder), "")
                << layer << "/" << folder << " is reached again through the folders it uses";
        }
    }
}

TEST(FolderDirections, TheGroundFloorUsesNothingElseOfTheEngine) {
    const FolderUses uses = ReadIncludes("engine");
    for (const std::string folder : {"time", "host", "text", "math", "log", "random"}) {
        ASSERT_TRUE(uses.count(folder)) << folder;
        for (const auto& [other, file] : uses.at(folder)) {
            ADD_FAILURE() << folder << " uses " << other << " in " << file;
        }
    }
}
}  // namespace
