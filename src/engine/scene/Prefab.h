#pragma once

#include <functional>
#include <memory>
#include <string>

class GameObject;

// An object template: a named builder that fills a fresh root object (its name, placement,
// components and children). Instantiate runs it to make each copy.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

using PrefabRef = std::shared_ptr<const Prefab>;

inline PrefabRef MakePrefab(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Prefab>(Prefab{std::move(name), std::move(build)});
}
