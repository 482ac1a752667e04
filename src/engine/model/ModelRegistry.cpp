/*
 * Keeps registered models in one process-wide deque and indexes them by name with pointers into
 * it. Nothing here removes a model, which those pointers rely on.
 */
#include "engine/model/ModelRegistry.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace {
// A deque, so the pointers FindModel hands out survive later registrations.
struct Registry {
    std::deque<Model> models;
    // The transparent comparator lets FindModel search by string_view without building a string.
    std::map<std::string, const Model*, std::less<>> byName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

bool RegisterModel(Model model) {
    Registry& r = TheRegistry();
    if (model.name.empty() || r.byName.find(model.name) != r.byName.end()) {
        return false;
    }
    // Stored first: the index needs the final address, and the argument's name has been moved
    // from.
    r.models.push_back(std::move(model));
    r.byName.emplace(r.models.back().name, &r.models.back());
    return true;
}

const Model* FindModel(std::string_view name) {
    const Registry& r = TheRegistry();
    const auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const std::deque<Model>& AllModels() { return TheRegistry().models; }
