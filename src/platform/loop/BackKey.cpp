#include "platform/loop/BackKey.h"

#include <algorithm>
#include <vector>

namespace {
struct Handler {
    int id;
    std::function<bool()> fn;
};
std::vector<Handler>& Handlers() {
    static std::vector<Handler> handlers;
    return handlers;
}
int nextId = 1;
}  // namespace

namespace BackKey {
int Add(std::function<bool()> handler) {
    Handlers().push_back({nextId, std::move(handler)});
    return nextId++;
}

void Remove(int id) {
    auto& all = Handlers();
    all.erase(std::remove_if(all.begin(), all.end(), [id](const Handler& h) { return h.id == id; }), all.end());
}

bool Press() {
    // A handler may add or remove handlers (close a panel, open another): copy before asking.
    const std::vector<Handler> now = Handlers();
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (it->fn && it->fn()) {
            return true;
        }
    }
    return false;
}
}  // namespace BackKey
