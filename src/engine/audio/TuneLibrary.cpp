/*
 * Keeps music loops in a map by tune name and fills it from three places: the background thread,
 * Provide, or Find itself when no thread is at work. The mutex covers only the map and is released
 * while a tune renders, so Find can answer Coming in the meantime.
 */
#include "engine/audio/TuneLibrary.h"

#include <algorithm>

TuneLibrary::TuneLibrary(std::vector<Tune> tunes, std::unique_ptr<MusicRenderer> renderer)
    : tunes(std::move(tunes)), renderer(std::move(renderer)) {}

TuneLibrary::~TuneLibrary() {
    // The thread looks at this flag only between tunes, so the join may wait for one render to
    // finish. It has to end before the members it uses are destroyed.
    stopping = true;
    if (worker.joinable()) {
        worker.join();
    }
}

std::unique_ptr<TuneLibrary> TuneLibrary::Provided(std::vector<Tune> tunes) {
    auto library = std::make_unique<TuneLibrary>(std::move(tunes), nullptr);
    library->provided = true;
    return library;
}

void TuneLibrary::Provide(const std::string& name, std::vector<float> loop) {
    const std::lock_guard<std::mutex> guard(mutex);
    loops.insert_or_assign(name, std::move(loop));
}

const Tune* TuneLibrary::TuneNamed(const std::string& name) const {
    const auto at = std::find_if(tunes.begin(), tunes.end(), [&](const Tune& t) { return t.name == name; });
    return at != tunes.end() ? &*at : nullptr;
}

void TuneLibrary::PrepareAllInBackground() {
    // The thread stays joinable until the destructor joins it, so a second call starts nothing.
    if (!renderer || worker.joinable()) {
        return;
    }
    worker = std::thread([this] {
        for (const Tune& tune : tunes) {
            if (stopping) {
                break;
            }
            {
                const std::lock_guard<std::mutex> guard(mutex);
                if (loops.count(tune.name) > 0) {
                    continue;
                }
            }
            std::vector<float> loop = renderer->Render(tune);
            const std::lock_guard<std::mutex> guard(mutex);
            loops.emplace(tune.name, std::move(loop));
        }
        workerDone = true;
    });
}

TuneLibrary::State TuneLibrary::Find(const std::string& name, const std::vector<float>*& loop) {
    loop = nullptr;
    const Tune* tune = TuneNamed(name);
    if ((!renderer && !provided) || tune == nullptr) {
        return State::None;
    }
    {
        const std::lock_guard<std::mutex> guard(mutex);
        if (const auto at = loops.find(name); at != loops.end()) {
            loop = &at->second;
            return loop->empty() ? State::None : State::Ready;
        }
    }
    // workerDone is set after the thread's last use of the renderer, so code past this check has
    // the renderer to itself.
    if ((worker.joinable() && !workerDone) || provided) {
        return State::Coming;
    }
    std::vector<float> made = renderer->Render(*tune);
    const std::lock_guard<std::mutex> guard(mutex);
    // emplace keeps a loop already stored under this name, and map nodes never move, so pointers
    // handed out earlier stay valid.
    loop = &loops.emplace(name, std::move(made)).first->second;
    return loop->empty() ? State::None : State::Ready;
}
