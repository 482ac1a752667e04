#pragma once

#include "engine/audio/Tune.h"

#include <memory>
#include <string>
#include <vector>

// Plays tunes through FluidSynth with a General MIDI soundfont, offline, into loops the mixer
// plays round and round. One soundfont load serves every tune of the run.
class MusicRenderer {
public:
    // The integrated loudness (LUFS) every tune is made to, before Tune::level and the mixer.
    static constexpr double TuneLoudness = -14.0;

    // Null, with `error` set, when there is no FluidSynth in this build or the soundfont cannot
    // be loaded.
    static std::unique_ptr<MusicRenderer> Open(const std::string& soundfontPath, std::string& error);
    ~MusicRenderer();
    MusicRenderer(const MusicRenderer&) = delete;
    MusicRenderer& operator=(const MusicRenderer&) = delete;

    // The tune as a seamless loop: interleaved stereo at AudioFormat::SampleRate, exactly its
    // beats long. The loop is played twice and the second round kept, so the tails of the notes
    // at its end are already sounding at its start. Brought to TuneLoudness (MatchLoudness).
    // Empty when FluidSynth fails on the way.
    std::vector<float> Render(const Tune& tune);

    struct Impl;
    explicit MusicRenderer(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl;
};

// Brings a tune's PCM (interleaved stereo, AudioFormat) to MusicRenderer::TuneLoudness, so tunes
// are matched on loudness rather than peak. Music that comes already made (decoded from a file)
// goes through here as well.
void MatchLoudness(std::vector<float>& stereo);

// The soundfont to use: $HOMESTEAD_SOUNDFONT when set, else the first of Debian's General MIDI
// soundfonts that exists (TimGM6mb, then the system default). Empty when none is found.
std::string FindSoundfont();
