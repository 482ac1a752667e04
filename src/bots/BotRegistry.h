#pragma once

#include "bots/Bot.h"

#include <functional>
#include <memory>
#include <string>

// Which bot plays which scene, by scene name. Process-wide; filled once at start-up by the app.
namespace BotRegistry {
using Factory = std::function<std::unique_ptr<Bot>()>;

// Registering a scene again replaces its factory.
void Register(const std::string& sceneName, Factory factory);
void Unregister(const std::string& sceneName);
// A fresh bot for the scene, or null when none is registered.
std::unique_ptr<Bot> Create(const std::string& sceneName);
}  // namespace BotRegistry
