#pragma once

#include "engine/audio/Tune.h"

#include <memory>
#include <string>
#include <vector>

// Plays tunes through FluidSynth with a General MIDI soundfont, offline, into loops the mixer
// plays round and round. One soundfont load serves every tune of the run.
class MusicRenderer {
public:
    // Null, with `error` set, when there is no FluidSynth in this build or the soundfont cannot
    // be loaded.
    static std::unique_ptr<MusicRenderer> Open(const std::string& soundfontPath, std::string& error);
    ~MusicRenderer();
    MusicRenderer(const MusicRenderer&) = delete;
    MusicRenderer& operator=(const MusicRenderer&) = delete;

    // The tune as a seamless loop: interleaved stereo at AudioFormat::SampleRate, exactly its
    // beats long. The loop is played twice and the second round kept, so the tails of the notes
    // at its end are already sounding at its start. Brought to a peak of 0.25: under the effects.
    // Empty when FluidSynth fails on the way.
    std::vector<float> Render(const Tune& tune);

    struct Impl;
    explicit MusicRenderer(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl;
};

// The soundfont to use: $HOMESTEAD_SOUNDFONT when set, else the first of Debian's General MIDI
// soundfonts that exists (TimGM6mb, then the system default). Empty when none is found.
std::string FindSoundfont();
