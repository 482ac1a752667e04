#pragma once

#include "engine/audio/MusicRenderer.h"
#include "engine/audio/Tune.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The run's music loops, each rendered once through FluidSynth and kept. Headless a tune is made
// the moment it is first asked for (the run stays repeatable); in the window every tune is made
// on a thread of its own from the start, menu first, so a scene change never waits ~100 ms for
// its music: the music comes in a moment later instead.
class TuneLibrary {
public:
    TuneLibrary(std::vector<Tune> tunes, std::unique_ptr<MusicRenderer> renderer);
    ~TuneLibrary();
    TuneLibrary(const TuneLibrary&) = delete;
    TuneLibrary& operator=(const TuneLibrary&) = delete;

    void PrepareAllInBackground();

    // A library whose loops are made elsewhere and handed in (the browser's, which decodes
    // pre-rendered tunes): until its loop arrives a tune is Coming.
    static std::unique_ptr<TuneLibrary> Provided(std::vector<Tune> tunes);
    // The loop of `name` as it arrived; empty for one that could not be had (then None).
    void Provide(const std::string& name, std::vector<float> loop);

    enum class State { Ready, Coming, None };
    // The loop of `name` (interleaved stereo, stable until the library goes): Ready with it,
    // Coming while the thread is still on it, None for a tune that does not exist or failed.
    State Find(const std::string& name, const std::vector<float>*& loop);

private:
    const Tune* TuneNamed(const std::string& name) const;

    const std::vector<Tune> tunes;
    std::unique_ptr<MusicRenderer> renderer;
    std::mutex mutex;
    std::map<std::string, std::vector<float>> loops;  // guarded by mutex once the thread runs
    std::thread worker;
    std::atomic<bool> stopping{false};
    std::atomic<bool> workerDone{false};
    bool provided = false;
};
