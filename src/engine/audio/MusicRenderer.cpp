/*
 * Renders note-based tunes into stereo loops through FluidSynth and evens out their loudness.
 * Opening sets up the synthesiser and proves that the soundfont loads; each render then turns the
 * notes into a sorted list of on and off events, plays two rounds, keeps the second and passes it
 * to the loudness step. The synth is dropped after each tune and made again when the next one
 * needs it. Without FluidSynth the same interface is built from stubs that report an error or
 * return nothing.
 */
#include "engine/audio/MusicRenderer.h"

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#ifdef HOMESTEAD_HAVE_FLUIDSYNTH
#include <fluidsynth.h>
#endif

void MatchLoudness(std::vector<float>& stereo) {
    // However loud a tune is made, it is not to peak past this before the mixer's own levels
    // (Tune::level, the master) bring it down.
    constexpr float MusicPeakCeiling = 1.5f;
    // The measurement counts frames, and each holds two floats.
    const double measured = Loudness::Integrated(stereo.data(), stereo.size() / 2, AudioFormat::SampleRate);
    // Silence must stay as it is: the gain worked out from a reading of -200 would be enormous.
    if (measured <= Loudness::Silence) {
        return;
    }
    float peak = 0.0f;
    for (const float x : stereo) {
        peak = std::max(peak, std::abs(x));
    }
    // Every tune as loud as the next to the ear; a spiky one gives way to the ceiling instead.
    float gain = static_cast<float>(std::pow(10.0, (MusicRenderer::TuneLoudness - measured) / 20.0));
    // A tune at -20 LUFS wants a gain of about 2.0, but with a peak of 0.9 the ceiling allows
    // 1.67, so it ends near -15.6 LUFS. The tiny floor keeps the division away from zero.
    gain = std::min(gain, MusicPeakCeiling / std::max(peak, 1e-6f));
    for (float& x : stereo) {
        x *= gain;
    }
}

std::string FindSoundfont() {
    // A variable that is set but empty counts as unset. The path is returned unchecked, and a bad
    // one shows up as an error from Open.
    if (const char* given = std::getenv("HOMESTEAD_SOUNDFONT"); given != nullptr && *given != '\0') {
        return given;
    }
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}) {
        std::error_code error;
        // With an error code passed in, a path that cannot be examined is skipped instead of
        // throwing.
        if (std::filesystem::is_regular_file(path, error)) {
            return path;
        }
    }
    return {};
}

#ifdef HOMESTEAD_HAVE_FLUIDSYNTH
// Owns both FluidSynth objects. The synth is built on the settings, so it must be deleted before
// them.
struct MusicRenderer::Impl {
    ~Impl() {
        DropSynth();
        if (settings != nullptr) {
            delete_fluid_settings(settings);
        }
    }
    void DropSynth() {
        if (synth != nullptr) {
            delete_fluid_synth(synth);
            synth = nullptr;
        }
    }
    // A synth that has played keeps some state a reset does not clear, so every tune gets a fresh
    // one: a tune then sounds the same whichever was played before it.
    bool FreshSynth() {
        DropSynth();
        synth = new_fluid_synth(settings);
        // The soundfont is loaded into each new synth. If that fails the synth is dropped, so a
        // non-null synth always has its instruments.
        if (synth != nullptr && fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
            DropSynth();
        }
        return synth != nullptr;
    }
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;  // fresh, or null once used
    std::string soundfont;
};

namespace {

// The frame counts from the start of the first round, so events of the second lie one loop later.
struct NoteEvent {
    long long frame;
    bool on;
    int channel;
    int key;
    int velocity;
};

// The pieces of FluidSynth's own log would reach stderr; our log says what matters.
void QuietFluidSynth() {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
        fluid_set_log_function(level, nullptr, nullptr);
    }
}
}  // namespace

MusicRenderer::MusicRenderer(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
MusicRenderer::~MusicRenderer() = default;

std::unique_ptr<MusicRenderer> MusicRenderer::Open(const std::string& soundfontPath, std::string& error) {
    if (soundfontPath.empty()) {
        error = "no General MIDI soundfont found (install timgm6mb-soundfont or set HOMESTEAD_SOUNDFONT)";
        return nullptr;
    }
    QuietFluidSynth();
    auto impl = std::make_unique<Impl>();
    impl->settings = new_fluid_settings();
    if (impl->settings == nullptr) {
        error = "FluidSynth could not start";
        return nullptr;
    }
    // The settings must be in place before FreshSynth, since the synth takes its sample rate from
    // them when it is created.
    fluid_settings_setnum(impl->settings, "synth.sample-rate", AudioFormat::SampleRate);
    fluid_settings_setnum(impl->settings, "synth.gain", 0.5);
    fluid_settings_setint(impl->settings, "synth.cpu-cores", 1);
    fluid_settings_setint(impl->settings, "synth.chorus.active", 0);
    impl->soundfont = soundfontPath;
    // Loading now makes a bad soundfont fail here rather than in the first Render, which then uses
    // this very synth.
    if (!impl->FreshSynth()) {
        error = "cannot load the soundfont " + soundfontPath;
        return nullptr;
    }
    return std::make_unique<MusicRenderer>(std::move(impl));
}

std::vector<float> MusicRenderer::Render(const Tune& tune) {
    if (impl->synth == nullptr && !impl->FreshSynth()) {
        return {};
    }
    // At 120 beats a minute and 48000 Hz, a beat would be 24000 frames. The floor of 1 keeps a
    // zero tempo from dividing by zero.
    const double framesPerBeat = 60.0 / std::max(1.0f, tune.bpm) * AudioFormat::SampleRate;
    // The loop is rounded to whole frames once, so both rounds are exactly the same length and the
    // cut between them is exact.
    const long long loop = std::llround(tune.beats * framesPerBeat);
    std::vector<NoteEvent> events;
    for (const TunePart& part : tune.parts) {
        fluid_synth_program_change(impl->synth, part.channel, part.program);
        fluid_synth_cc(impl->synth, part.channel, 7, part.volume);
        for (int round = 0; round < 2; ++round) {
            for (const TuneNote& note : part.notes) {
                const long long on = std::llround(note.beat * framesPerBeat) + round * loop;
                // Even the shortest note lasts one frame; otherwise the sort would put its end
                // before its start.
                const long long off = on + std::max(1LL, std::llround(note.beats * framesPerBeat));
                events.push_back({on, true, part.channel, note.key, note.velocity});
                events.push_back({off, false, part.channel, note.key, 0});
            }
        }
    }
    // If a key is struck again on the frame where it ends, the other order would let the old
    // note's end silence the new one.
    std::stable_sort(events.begin(), events.end(), [](const NoteEvent& a, const NoteEvent& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);  // a note ends before the next begins
    });

    std::vector<float> left(static_cast<size_t>(2 * loop));
    std::vector<float> right(static_cast<size_t>(2 * loop));
    long long done = 0;
    size_t next = 0;
    // Sends all events that are due, then renders up to the next one, so notes start on their
    // exact frame. Ends that fall beyond the second round are never sent, as the synth is dropped
    // afterwards.
    while (done < 2 * loop) {
        while (next < events.size() && events[next].frame <= done) {
            const NoteEvent& e = events[next++];
            if (e.on) {
                fluid_synth_noteon(impl->synth, e.channel, e.key, e.velocity);
            } else {
                fluid_synth_noteoff(impl->synth, e.channel, e.key);
            }
        }
        long long until = next < events.size() ? std::min(events[next].frame, 2 * loop) : 2 * loop;
        until = std::max(until, done + 1);
        // Long gaps are made in pieces: 10000 frames become 4096, 4096 and 1808.
        const int n = static_cast<int>(std::min<long long>(until - done, 4096));
        fluid_synth_write_float(impl->synth, n, left.data(), static_cast<int>(done), 1, right.data(),
                                static_cast<int>(done), 1);
        done += n;
    }
    impl->DropSynth();
    std::vector<float> stereo(static_cast<size_t>(2 * loop));
    // The first round is left out because its start lacks the tails of the notes before it.
    for (long long i = 0; i < loop; ++i) {
        stereo[static_cast<size_t>(2 * i)] = left[static_cast<size_t>(loop + i)];
        stereo[static_cast<size_t>(2 * i + 1)] = right[static_cast<size_t>(loop + i)];
    }
    // Measured after the cut, so the gain suits the part that will be heard.
    MatchLoudness(stereo);
    return stereo;
}
#else
// Empty, but it must be a complete type for the unique_ptr to be destroyed.
struct MusicRenderer::Impl {};
MusicRenderer::MusicRenderer(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
MusicRenderer::~MusicRenderer() = default;

// Always fails, so callers must cope with having no renderer.
std::unique_ptr<MusicRenderer> MusicRenderer::Open(const std::string&, std::string& error) {
    error = "this build has no FluidSynth";
    return nullptr;
}

std::vector<float> MusicRenderer::Render(const Tune&) { return {}; }
#endif
