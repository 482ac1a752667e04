/*
 * Keeps one factory per scene name in a shared map and calls it anew for each Create.
 */
#include "bots/BotRegistry.h"

#include <map>

namespace {
// Built on first use, so it exists even for a call made during static initialisation.
std::map<std::string, BotRegistry::Factory>& factories() {
    static std::map<std::string, BotRegistry::Factory> f;
    return f;
}
}  // namespace

namespace BotRegistry {
void Register(const std::string& sceneName, Factory factory) { factories()[sceneName] = std::move(factory); }

void Unregister(const std::string& sceneName) { factories().erase(sceneName); }

std::unique_ptr<Bot> Create(const std::string& sceneName) {
    const auto found = factories().find(sceneName);
    // Calling an empty std::function would throw, so one counts as unregistered.
    if (found == factories().end() || !found->second) {
        return nullptr;
    }
    return found->second();
}
}  // namespace BotRegistry
