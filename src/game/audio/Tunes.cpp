/*
 * Keeps two tables, tunes under their own names and scenes under scene names. A scene's row holds
 * just the name of its tune, so two scenes can point to the same one. RegisterTune fills both
 * tables, and KeepTunes saves and restores them together so that they stay in step.
 */
#include "game/audio/Tunes.h"

#include <utility>

namespace {
struct SceneTune {
    std::string scene;
    std::string tune;
};

const std::string& NameOfTune(const Tune& tune) { return tune.name; }
const std::string& SceneOf(const SceneTune& row) { return row.scene; }

// Made on first use: the tests register the game's content while the program starts.
Registry<Tune>& Tunes() {
    static Registry<Tune> tunes(NameOfTune);
    return tunes;
}
Registry<SceneTune>& Scenes() {
    static Registry<SceneTune> scenes(SceneOf);
    return scenes;
}
}  // namespace

const std::vector<Tune>& GameTunes() { return Tunes().Rows(); }

std::string TuneOfScene(const std::string& sceneName) {
    const SceneTune* row = Scenes().Find(sceneName);
    return row != nullptr ? row->tune : std::string();
}

void RegisterTune(const std::string& sceneName, Tune tune) {
    // Copies the name before the next line moves the tune away; in the other order the row would
    // read a moved-from string.
    Scenes().Add({sceneName, tune.name});
    Tunes().Add(std::move(tune));
}

RegistryScope KeepTunes() {
    // Both lists are captured by value, so registrations made during the scope cannot change what
    // is restored.
    return RegistryScope([tunes = Tunes().Rows(), scenes = Scenes().Rows()] {
        Tunes().Restore(tunes);
        Scenes().Restore(scenes);
    });
}
