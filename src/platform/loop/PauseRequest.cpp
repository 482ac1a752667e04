/*
 * Keeps callbacks in the order they were added and runs just the newest one when asked; removing
 * it hands the turn back to the one before.
 */
#include "platform/loop/PauseRequest.h"

#include <algorithm>
#include <vector>

namespace {
struct Opener {
    int id;
    std::function<void()> fn;
};
std::vector<Opener>& Openers() {
    static std::vector<Opener> openers;
    return openers;
}
int nextId = 1;
}  // namespace

namespace PauseRequest {
int Add(std::function<void()> opener) {
    Openers().push_back({nextId, std::move(opener)});
    return nextId++;
}

void Remove(int id) {
    auto& all = Openers();
    all.erase(std::remove_if(all.begin(), all.end(), [id](const Opener& o) { return o.id == id; }), all.end());
}

void Ask() {
    if (!Openers().empty()) {
        // Copied, since the opener may remove itself or add another while it runs.
        const auto fn = Openers().back().fn;
        if (fn) {
            fn();
        }
    }
}
}  // namespace PauseRequest
