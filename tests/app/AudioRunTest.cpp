// The sound of whole runs of the real binary: which sounds each game's level plays (from --log),
// the WAV of --audio-out (its format, its length in step with the frames, never clipped), volume
// and mute from the store and the command line, and the same run giving the same file.

#include "app/AudioRun.h"
#include "app/HomesteadProcess.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Mixer.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/audio/WavFile.h"
#include "engine/prefs/PrefsTestFolder.h"
#include "LevelLine.h"
#include "TableCase.h"
#include "app/GameBots.h"
#include "bots/BotRegistry.h"
#include "engine/host/LevelReport.h"
#include "engine/random/Random.h"
#include "game/settings/SettingsKeys.h"
#include "scenes/BuildOrder.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The mixer's ceiling as a 16-bit sample value, rounded up so that a peak exactly at the ceiling
// still passes.
const int CeilingPcm = static_cast<int>(std::ceil(Mixer::Ceiling * 32767.0f));

// The sounds a --log file says were started, each with the frame it was logged at.
struct SoundLine {
    long long frame;
    std::string sound;
};
// A line {"frame":N,"level":"info","message":"sound: NAME"...}, NAME in lower case and hyphens.
std::optional<SoundLine> SoundLogged(const std::string& text) {
    const std::string opening = "{\"frame\":";
    const std::string between = ",\"level\":\"info\",\"message\":\"sound: ";
    const size_t at = text.find(opening);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const size_t digits = at + opening.size();
    const size_t digitsEnd = text.find_first_not_of("0123456789", digits);
    if (digitsEnd == digits || digitsEnd == std::string::npos || text.compare(digitsEnd, between.size(), between) != 0) {
        return std::nullopt;
    }
    const size_t name = digitsEnd + between.size();
    const size_t nameEnd = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", name);
    if (nameEnd == name || nameEnd == std::string::npos || text[nameEnd] != '"') {
        return std::nullopt;
    }
    return SoundLine{std::stoll(text.substr(digits, digitsEnd - digits)), text.substr(name, nameEnd - name)};
}

std::vector<SoundLine> SoundsLogged(const std::string& logText) {
    std::vector<SoundLine> sounds;
    std::istringstream in(logText);
    for (std::string text; std::getline(in, text);) {
        if (const std::optional<SoundLine> sound = SoundLogged(text)) {
            sounds.push_back(*sound);
        }
    }
    return sounds;
}

// Runs the real binary as a child process. Stores, logs, scripts and sound files go into the
// folder member, so tests do not see each other's files.
class AudioRunTest : public ::testing::Test {
protected:
    ProcessRun Run(const std::vector<std::string>& args) { return RunHomesteadBinary(folder, args); }

    // One autoplayed level of `scene` with seed 1 on a fresh store holding `ints`.
    ProcessRun Level(const std::string& scene, const std::string& tag, std::vector<std::string> extra = {},
                     const std::vector<std::pair<std::string, int>>& ints = {}) {
        // The tag names the store, so two levels in one test need different tags or the second
        // would start from the progress of the first.
        const std::string prefs = folder.Path(tag + ".json");
        for (const auto& [key, value] : ints) {
            // Values are written through the binary's own prefs command, one process for each,
            // before the level starts on the same store.
            const ProcessRun set = Run({"--prefs", prefs, "prefs", "set-int", key, std::to_string(value)});
            // EXPECT and not ASSERT, because gtest's fatal checks can only stand in functions that
            // return void.
            EXPECT_EQ(set.status, 0) << set.err;
        }
        std::vector<std::string> args = {"--headless", "--scene", scene, "--autoplay", "--levels", "1",
                                         "--seed",     "1",     "--prefs", prefs};
        args.insert(args.end(), extra.begin(), extra.end());
        return Run(args);
    }

    PrefsTestFolder folder;
};

struct GameCase : TableCase {  // the case's text is the scene's name
    std::set<std::string> sounds;  // each is heard at least once in the level
};

class GameSoundsTest : public AudioRunTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(GameSoundsTest, ALevelPlaysTheGamesSoundsIntoAnUnclippedMix) {
    const GameCase& c = GetParam();
    const std::string log = folder.Path("run.jsonl");
    const std::string wavPath = folder.Path("run.wav");
    const ProcessRun run = Level(c.what, "store", {"--log", log, "--audio-out", wavPath});
    ASSERT_EQ(run.status, 0) << run.err;
    std::optional<LevelLine> won;
    std::istringstream printed(run.out);
    for (std::string line; !won && std::getline(printed, line);) {
        won = ParseLevelLine(line);
        if (won && !won->won) {
            won.reset();
        }
    }
    ASSERT_TRUE(won) << run.out;

    std::set<std::string> heard;
    for (const SoundLine& s : SoundsLogged(ReadWholeFile(log))) {
        EXPECT_GE(s.frame, 1) << s.sound;
        heard.insert(s.sound);
    }
    for (const std::string& sound : c.sounds) {
        EXPECT_TRUE(heard.count(sound)) << sound << " not heard in " << c.what;
    }

    const WavFile wav = ReadWav(wavPath);
    ASSERT_TRUE(wav.ok);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 48000);
    EXPECT_EQ(wav.bitsPerSample, 16);
    // As long as the run, to the frame: the level ends in the frame the time is printed for.
    const double seconds = static_cast<double>(wav.samples.size()) / 2.0 / 48000.0;
    EXPECT_NEAR(seconds, won->seconds, 1.0 / 60.0 + 0.01);
    EXPECT_GT(wav.Peak(), 1000) << "heard";
    EXPECT_LE(wav.Peak(), CeilingPcm) << "never clipped";
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameSoundsTest,
    ::testing::Values(GameCase{{"WoodCut"}, {"button", "start", "chop", "tree-fall", "disk-cut", "stage", "win",
                                           "praise-good", "praise-perfect", "praise-insane"}},
                      GameCase{{"SheepShave"}, {"button", "start", "shear-buzz", "tuft-pop", "bleat", "win"}},
                      GameCase{{"DropIt"}, {"button", "start", "pull", "whoosh", "catch-apple", "stage", "win"}},
                      GameCase{{"GrowIt"}, {"button", "start", "pick-up", "pour", "basket-right", "win"}}),
    CaseNames());

// Scripted events on real scenes and the sounds they start, in order, as --log has them.
struct ScriptCase : TableCase {
    std::string scene;
    // One event per line, led by its time in seconds, such as 1 key down W. Each key is let go a
    // tenth of a second later.
    std::string script;
    std::vector<std::string> sounds;
};

class ScriptedSoundsTest : public AudioRunTest, public ::testing::WithParamInterface<ScriptCase> {};

// Runs the script for five seconds without autoplay, so the sounds come from the scene and the
// scripted keys alone.
TEST_P(ScriptedSoundsTest, EventsStartTheirSounds) {
    const ScriptCase& c = GetParam();
    const std::string script = folder.Path("script.txt");
    const std::string log = folder.Path("run.jsonl");
    WriteWholeFile(script, c.script);
    // The consent question was answered at an earlier start, so the level begins at once.
    const std::string prefs = folder.Path("p.json");
    ASSERT_EQ(Run({"--prefs", prefs, "prefs", "set-int", "AdConsent", "2"}).status, 0);
    const ProcessRun run = Run({"--headless", "--scene", c.scene, "--max-seconds", "5", "--prefs", prefs,
                                "--input", script, "--log", log});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> heard;
    for (const SoundLine& s : SoundsLogged(ReadWholeFile(log))) {
        heard.push_back(s.sound);
    }
    // Compares the whole list, so an extra, missing or reordered sound fails.
    EXPECT_EQ(heard, c.sounds);
}

// The developer keys: W shows the next praise caption (they take turns), A wins, S loses.
INSTANTIATE_TEST_SUITE_P(
    Events, ScriptedSoundsTest,
    ::testing::Values(
        ScriptCase{{"praise captions and a win"}, "WoodCut",
                   "1 key down W\n1.1 key up W\n2 key down W\n2.1 key up W\n3 key down W\n3.1 key up W\n"
                   "4 key down A\n4.1 key up A\n",
                   {"start", "praise-perfect", "praise-insane", "praise-good", "win", "coin-tick"}},
        ScriptCase{{"a loss"}, "DropIt", "1 key down S\n1.1 key up S\n", {"start", "lose", "coin-tick"}},
        ScriptCase{{"the can pours from the start"}, "GrowIt", "4 key down A\n4.1 key up A\n", {"start", "pour", "win", "coin-tick"}}),
    CaseNames());

TEST_F(AudioRunTest, TheSameRunTwiceGivesTheSameWavAndTheSameLogAsASilentRun) {
    std::vector<std::string> wavs;
    std::vector<std::string> logs;
    for (int copy = 0; copy < 2; ++copy) {
        const std::string wav = folder.Path("copy" + std::to_string(copy) + ".wav");
        const std::string log = folder.Path("copy" + std::to_string(copy) + ".jsonl");
        // Each copy has its own tag and so its own fresh store; sharing one would let the second
        // run begin with what the first had saved.
        const ProcessRun run = Level("DropIt", "copy" + std::to_string(copy), {"--audio-out", wav, "--log", log});
        ASSERT_EQ(run.status, 0) << run.err;
        wavs.push_back(ReadWholeFile(wav));
        logs.push_back(ReadWholeFile(log));
    }
    // More than one second of 16-bit stereo, 48000 * 2 * 2 bytes, so the comparison below is not
    // between two empty files.
    EXPECT_GT(wavs[0].size(), 48000u * 4);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files' bytes on a failure.
    EXPECT_TRUE(wavs[0] == wavs[1]) << "the two files differ";
    // Without --audio-out nothing is mixed, and the game plays and logs exactly the same.
    const std::string log = folder.Path("silent.jsonl");
    ASSERT_EQ(Level("DropIt", "silent", {"--log", log}).status, 0);
    std::string expected;
    std::istringstream in(logs[0]);
    for (std::string line; std::getline(in, line);) {
        // The mixing run may log that it has no music, which a run without a mixer does not do.
        // Such lines are dropped from the expected text; all others must match exactly.
        if (line.find("No music") == std::string::npos) {
            expected += line + "\n";
        }
    }
    EXPECT_EQ(ReadWholeFile(log), expected);
}

// The mix as a sound designer measures it (BS.1770): one autoplayed level of each game about
// -16 LUFS, the menu near it, the music a clear step under the effects of every game.
TEST_F(AudioRunTest, EveryLevelAndTheMenuSitAtOneLoudness) {
    const auto loudness = [&](const std::string& scene, const std::string& tag,
                              const std::vector<std::pair<std::string, int>>& ints) {
        const std::string wav = folder.Path(scene + tag + ".wav");
        const ProcessRun run = scene == "Menu"
                                   ? Run({"--headless", "--max-seconds", "20", "--prefs", folder.Path(scene + tag + ".json"),
                                          "--audio-out", wav})
                                   : Level(scene, scene + tag, {"--audio-out", wav}, ints);
        EXPECT_EQ(run.status, 0) << run.err;
        return Loudness::Integrated(ReadWav(wav).samples, 48000);
    };
    if (loudness("Menu", "music", {}) <= Loudness::Silence) {
        GTEST_SKIP() << "no music in this build or on this machine";
    }
    EXPECT_NEAR(loudness("Menu", "full", {}), -16.0, 3.0);
    for (const std::string scene : {"WoodCut", "SheepShave", "DropIt", "GrowIt"}) {
        EXPECT_NEAR(loudness(scene, "full", {}), -16.0, 2.0) << scene;
        const double effects = loudness(scene, "effects", {{"Settings.MusicMuted", 1}});
        const double music = loudness(scene, "music", {{"Settings.SoundMuted", 1}});
        // About 6 to 10 LU: a clear step, not a gulf.
        EXPECT_GE(effects - music, 5.5) << scene << ": the music under the effects";
        EXPECT_LE(effects - music, 10.5) << scene << ": but not lost under them";
    }
}

// The watering can pours on under the win panel; its sound stops with the level.
TEST_F(AudioRunTest, ALevelsLoopsStopWithItsEnd) {
    const std::string prefs = folder.Path("p.json");
    for (const char* key : {"AdConsent", "Settings.MusicMuted"}) {
        ASSERT_EQ(Run({"--prefs", prefs, "prefs", "set-int", key, std::string(key) == "AdConsent" ? "2" : "1"}).status, 0);
    }
    const std::string script = folder.Path("win.txt");
    WriteWholeFile(script, "4 key down A\n4.1 key up A\n");
    const std::string wav = folder.Path("pour.wav");
    const ProcessRun run = Run({"--headless", "--scene", "GrowIt", "--max-seconds", "9", "--prefs", prefs, "--input",
                                script, "--audio-out", wav});
    ASSERT_EQ(run.status, 0) << run.err;
    const WavFile read = ReadWav(wav);
    ASSERT_TRUE(read.ok);
    const auto peakBetween = [&](double from, double to) {
        int peak = 0;
        for (size_t i = static_cast<size_t>(from * 96000); i < static_cast<size_t>(to * 96000) && i < read.samples.size(); ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(read.samples[i])));
        }
        return peak;
    };
    EXPECT_GT(peakBetween(2.0, 3.5), 0) << "pouring";
    EXPECT_EQ(peakBetween(6.5, 9.0), 0) << "the fanfare and the count are over, and nothing pours on";
}

TEST_F(AudioRunTest, StoredVolumesScaleTheMixAndMutesAreSilence) {
    const auto peakOf = [&](const std::string& tag, std::vector<std::string> extra,
                            const std::vector<std::pair<std::string, int>>& ints) {
        const std::string wav = folder.Path(tag + ".wav");
        extra.insert(extra.end(), {"--audio-out", wav});
        const ProcessRun run = Level("GrowIt", tag, extra, ints);
        EXPECT_EQ(run.status, 0) << tag << "\n" << run.err;
        const WavFile read = ReadWav(wav);
        EXPECT_TRUE(read.ok) << tag;
        EXPECT_GT(read.samples.size(), 48000u) << tag;
        return read.Peak();
    };
    // Effects alone and not loud enough for the limiter to step in. The steps are decibels: 25
    // steps (50 to 25) take off as much as the 25 from 75 to 50, 7.5 dB each.
    const int full = peakOf("full", {}, {{"Settings.MusicMuted", 1}});
    const int threeQuarters = peakOf("three-quarters", {}, {{"Settings.MusicMuted", 1}, {"Settings.SoundVolume", 75}});
    const int half = peakOf("half", {}, {{"Settings.MusicMuted", 1}, {"Settings.SoundVolume", 50}});
    const int quarter = peakOf("quarter", {}, {{"Settings.MusicMuted", 1}, {"Settings.SoundVolume", 25}});
    ASSERT_GT(quarter, 300);
    const double step = std::pow(10.0, -7.5 / 20.0);
    EXPECT_NEAR(static_cast<double>(half) / threeQuarters, step, 0.01);
    EXPECT_NEAR(static_cast<double>(quarter) / half, step, 0.01);
    EXPECT_LE(full, CeilingPcm);
    EXPECT_GT(full, half);
    EXPECT_EQ(peakOf("zero", {}, {{"Settings.MusicMuted", 1}, {"Settings.SoundVolume", 0}}), 0);
    EXPECT_EQ(peakOf("muted", {}, {{"Settings.MusicMuted", 1}, {"Settings.SoundMuted", 1}}), 0);
    EXPECT_EQ(peakOf("flag", {"--mute"}, {}), 0) << "--mute silences music and effects";
}

// Key M (here from a script, in the window from the keyboard) turns all sound off and on again.
TEST_F(AudioRunTest, KeyMTurnsAllSoundOffAndOnAgain) {
    const std::string script = folder.Path("m.txt");
    WriteWholeFile(script, "1.0 key down M\n1.1 key up M\n2.0 key down M\n2.1 key up M\n");
    const std::string wav = folder.Path("m.wav");
    const ProcessRun run = Run({"--headless", "--scene", "Menu", "--max-seconds", "3", "--prefs", folder.Path("m.json"),
                                "--input", script, "--audio-out", wav});
    ASSERT_EQ(run.status, 0) << run.err;
    const WavFile read = ReadWav(wav);
    ASSERT_TRUE(read.ok);
    // The loudest sample between two times in seconds. Stereo at 48000 gives 96000 samples a
    // second, so 1.1 seconds starts at sample 105600; the size check covers a file that ends
    // early.
    const auto peakBetween = [&](double from, double to) {
        int peak = 0;
        for (size_t i = static_cast<size_t>(from * 96000); i < static_cast<size_t>(to * 96000) && i < read.samples.size(); ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(read.samples[i])));
        }
        return peak;
    };
    // The first second lies before the first key press. If it is silent already, silence after the
    // press would prove nothing, so the test is skipped.
    if (peakBetween(0.0, 1.0) == 0) {
        GTEST_SKIP() << "no music in this build or on this machine: the menu is silent anyway";
    }
    // The windows open a tenth of a second after each press, and this one closes a tenth before
    // the second, so the moment of switching is not measured.
    EXPECT_EQ(peakBetween(1.1, 1.9), 0);
    EXPECT_GT(peakBetween(2.1, 3.0), 0);
}

TEST_F(AudioRunTest, AnUnusableSoundFileIsRefusedBeforeAnythingStarts) {
    const std::string prefs = folder.Path("p.json");
    const std::string stored = folder.Path("stored.json");
    // A store with something in it, compared byte for byte at the end to show that a refused run
    // does not write to it.
    WriteWholeFile(stored, R"({"version": 1, "ints": {"currentLevel": 3}})");
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {{"--audio-out", folder.Path("no/such/folder/out.wav")}, "cannot write the sound file"},
        {{"--audio-out", prefs}, "--audio-out names the preferences store itself"},
        {{"--log", folder.Path("run.jsonl"), "--audio-out", folder.Path("run.jsonl")}, "--audio-out names the log file itself"},
        {{"--audio-out", stored}, "--audio-out names the preferences store itself"},
        {{"--audio-out", ""}, "--audio-out: the value is empty"},
    };
    for (const Case& c : cases) {
        // The case that names the stored file needs that same file as its store, or the two paths
        // would not clash. The others use a path where no file exists yet, which also covers a
        // clash with a store not yet created.
        const bool existing = c.args.back() == stored;
        std::vector<std::string> args = {"--headless", "--max-seconds", "1", "--prefs", existing ? stored : prefs};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProcessRun run = Run(args);
        EXPECT_EQ(run.status, 2) << c.problem;
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
        // One line break means one line of error text, with no further messages after the refusal.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(ReadWholeFile(stored), R"({"version": 1, "ints": {"currentLevel": 3}})") << "the store is untouched";
    // No refused run may leave a new store behind, though four of the five cases were given this
    // path.
    EXPECT_FALSE(std::filesystem::exists(prefs));
    const ProcessRun store = Run({"--prefs", prefs, "--mute", "prefs", "show"});
    EXPECT_EQ(store.status, 2);
    EXPECT_NE(store.err.find("--mute does not go with the prefs command"), std::string::npos) << store.err;
}

// Pours every frame, as the watering can does.
class Pourer : public Component {
public:
    void Update() override { Audio::Loop("pour", true); }
};

// A settings panel writes the store while the game runs: the very next frame sounds as it says.
TEST(AudioRunInProcessTest, StoreChangesAreHeardFromTheNextFrame) {
    LogSinks::SetStderr(false);
    ScopedPlayerPrefs prefs;
    PrefsTestFolder folder;
    const std::string path = folder.Path("run.wav");
    PlayerPrefs::SetInt(SettingsKeys::MusicMuted, 1);
    {
        Engine engine;
        engine.AddScene("Pouring", [](Scene& s) { s.CreateGameObject("Can").AddComponent<Pourer>(); });
        RunOptions options;
        options.headless = true;
        std::string error;
        AudioRun audio(engine, options, WavWriter::Open(path, error));
        engine.LoadSceneNow("Pouring");
        engine.StepFrames(30);
        PlayerPrefs::SetInt(SettingsKeys::SoundVolume, 0);
        engine.StepFrames(30);
        PlayerPrefs::SetInt(SettingsKeys::SoundVolume, 100);
        engine.StepFrames(30);
    }
    const WavFile wav = ReadWav(path);
    ASSERT_TRUE(wav.ok);
    ASSERT_EQ(wav.samples.size(), 90u * 800 * 2) << "800 frames of sound per 1/60 s frame";
    const auto peakOfFrames = [&](int from, int to) {
        int peak = 0;
        for (size_t i = static_cast<size_t>(from) * 1600; i < static_cast<size_t>(to) * 1600; ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(wav.samples[i])));
        }
        return peak;
    };
    EXPECT_GT(peakOfFrames(1, 30), 1000);
    EXPECT_EQ(peakOfFrames(31, 60), 0) << "silent from the frame after the change";
    EXPECT_GT(peakOfFrames(61, 90), 1000);
}
// A level's busiest moments (a disk's last cut with its stage and praise, the last frame with
// the fanfare on top) are mixed, not crushed: the limiter takes at most 2 dB off anything, from
// the level's start to 3 s after its end.
TEST(AudioRunInProcessTest, TheLimiterBarelyTouchesALevelAndItsEnd) {
    LogSinks::SetStderr(false);
    for (const char* scene : {"WoodCut", "DropIt"}) {
        ScopedPlayerPrefs prefs;
        PlayerPrefs::SetInt("AdConsent", 2);
        Random::InitState(1);
        Engine engine;
        RegisterGameScenes(engine);
        RunOptions options;
        options.headless = true;
        std::string error;
        AudioRun audio(engine, options, WavWriter::Open("/dev/null", error));
        std::optional<double> endedAt;
        const int listener = LevelReport::AddListener([&](const std::string&, bool) {
            if (!endedAt) {
                endedAt = engine.time().time;
            }
        });
        RegisterGameBots();
        std::unique_ptr<Bot> bot = BotRegistry::Create(scene);
        ASSERT_NE(bot, nullptr);
        engine.AddFrameStartHook([&] { bot->Think(engine, engine.input()); });
        engine.LoadSceneNow(scene);
        while ((!endedAt || engine.time().time < *endedAt + 3.0) && engine.time().time < 120.0) {
            engine.Step();
        }
        LevelReport::RemoveListener(listener);
        ASSERT_TRUE(endedAt.has_value()) << scene;
        EXPECT_LE(audio.LargestLimiting(), 2.0f) << scene;
    }
}
}  // namespace
