#include "engine/host/LevelReport.h"

#include <map>
#include <vector>

namespace {
struct Listeners {
    std::map<int, std::function<void(const std::string&, bool)>> byId;  // ids grow: map order is add order
    int nextId = 1;
};

Listeners& listeners() {
    static Listeners l;
    return l;
}
}  // namespace

namespace LevelReport {
void Ended(const std::string& sceneName, bool won) {
    Listeners& l = listeners();
    std::vector<int> ids;
    ids.reserve(l.byId.size());
    for (const auto& entry : l.byId) {
        ids.push_back(entry.first);
    }
    for (const int id : ids) {
        const auto found = l.byId.find(id);
        if (found != l.byId.end()) {
            // A copy: the listener may remove itself, which would destroy the function it runs in.
            const auto listener = found->second;
            listener(sceneName, won);
        }
    }
}

int AddListener(std::function<void(const std::string&, bool)> listener) {
    Listeners& l = listeners();
    const int id = l.nextId++;
    l.byId.emplace(id, std::move(listener));
    return id;
}

void RemoveListener(int id) { listeners().byId.erase(id); }
}  // namespace LevelReport
