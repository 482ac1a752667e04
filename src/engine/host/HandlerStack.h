#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Handlers that panels register while they are up, the most recent on top (the back key, the
// request to pause). Ids, not positions, so a panel can leave in any order.
template <typename Signature>
class HandlerStack {
public:
    using Handler = std::function<Signature>;

    int Add(Handler handler) {
        entries.push_back({nextId, std::move(handler)});
        return nextId++;
    }
    void Remove(int id) {
        entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
                      entries.end());
    }
    // The handlers, the most recent first. A copy: a handler may add or remove handlers (close a
    // panel, open another) while they are being asked.
    std::vector<Handler> TopFirst() const {
        std::vector<Handler> out;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->fn) {
                out.push_back(it->fn);
            }
        }
        return out;
    }

private:
    struct Entry {
        int id;
        Handler fn;
    };
    std::vector<Entry> entries;
    int nextId = 1;
};
