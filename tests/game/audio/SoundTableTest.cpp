// The game's table of sounds: every name game code asks for is in it, every row makes a sound
// that fits the mix, and the game's tunes exist for every scene.

#include "game/audio/SoundTable.h"
#include "game/audio/FlowSounds.h"
#include "game/dropit/DropItSounds.h"
#include "game/audio/Tunes.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/Loudness.h"
#include "engine/loop/Engine.h"
#include "scenes/BuildOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::set<std::string> TableNames() {
    std::set<std::string> names;
    for (const SoundDef& def : GameSounds()) {
        names.insert(def.name);
    }
    return names;
}

TEST(SoundTableTest, EveryRowMakesASoundThatFitsTheMix) {
    const SoundBank bank(GameSounds());
    EXPECT_EQ(TableNames().size(), GameSounds().size()) << "names are unique";
    for (int i = 0; i < bank.Count(); ++i) {
        const SoundClip& clip = bank.Clip(i);
        ASSERT_FALSE(clip.samples.empty()) << clip.name;
        float peak = 0.0f;
        for (const float s : clip.samples) {
            peak = std::max(peak, std::abs(s * clip.gain));
        }
        // A steady loop sits under the music; a one-shot stands out of it.
        EXPECT_GE(peak, clip.loop ? 0.1f : 0.2f) << clip.name << " is heard";
        EXPECT_NEAR(peak, clip.gain, 1e-4) << clip.name << " peaks at its gain, under full scale";
        const double seconds = static_cast<double>(clip.samples.size()) / AudioFormat::SampleRate;
        EXPECT_LE(seconds, clip.loop ? 6.0 : 2.0) << clip.name << ": effects are short";
        EXPECT_GE(clip.voiceLimit, 1) << clip.name;
    }
}

// The names of every Audio::Play("name" and Audio::Loop("name" in a source text.
std::vector<std::string> SoundsCalled(const std::string& source) {
    std::vector<std::string> found;
    for (size_t at = source.find("Audio::"); at != std::string::npos; at = source.find("Audio::", at + 1)) {
        const size_t open = at + std::string("Audio::").size();
        if (source.compare(open, 6, "Play(\"") != 0 && source.compare(open, 6, "Loop(\"") != 0) {
            continue;
        }
        const size_t name = open + 6;
        const size_t end = source.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", name);
        if (end != name && end != std::string::npos && source[end] == '"') {
            found.push_back(source.substr(name, end - name));
        }
    }
    return found;
}

// A name typed wrong at a call would be silent in the game and only a warning in the log.
TEST(SoundTableTest, EverySoundGameCodeAsksForIsInTheTable) {
    const std::set<std::string> names = TableNames();
    int calls = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(HOMESTEAD_SOURCE_DIR) + "/src")) {
        if (entry.path().extension() != ".cpp") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (const std::string& name : SoundsCalled(source)) {
            ++calls;
            EXPECT_TRUE(names.count(name)) << name << " in " << entry.path();
        }
    }
    EXPECT_GT(calls, 20);
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_TRUE(names.count(std::string(CatchSound(kind)))) << kind;
    }
    for (int praise = 1; praise <= 3; ++praise) {
        EXPECT_TRUE(names.count(std::string(PraiseSound(praise)))) << praise;
    }
    EXPECT_NE(PraiseSound(1), PraiseSound(2));
    EXPECT_NE(PraiseSound(2), PraiseSound(3));
}

TEST(SoundTableTest, EveryScenePlaysATuneOfItsOwn) {
    Engine engine;
    RegisterGameScenes(engine);
    std::set<std::string> tunes;
    for (int i = 0; i < engine.SceneCount(); ++i) {
        const std::string tune = TuneOfScene(engine.SceneNameAt(i));
        EXPECT_TRUE(std::any_of(GameTunes().begin(), GameTunes().end(), [&](const Tune& t) { return t.name == tune; }))
            << engine.SceneNameAt(i);
        tunes.insert(tune);
    }
    EXPECT_EQ(tunes.size(), static_cast<size_t>(engine.SceneCount()));
}
// Through a phone's speaker (nothing under about 300 Hz) an impact keeps its knock: it loses at
// most 10 dB, where a thump alone would all but vanish.
TEST(SoundTableTest, ImpactsSurviveASmallSpeaker) {
    const SoundBank bank(GameSounds());
    for (const char* impact : {"chop", "tree-fall", "strike", "fruit-break", "catch-watermelon"}) {
        const int index = bank.Find(impact);
        ASSERT_GE(index, 0) << impact;
        for (int take = 0; take < bank.Clip(index).Takes(); ++take) {
            EXPECT_LE(Loudness::HighPassLoss(bank.Clip(index).Take(take), AudioFormat::SampleRate, 300.0), 10.0)
                << impact << " take " << take;
        }
    }
}

// No sound starts or ends on a sample away from zero: that is a click.
TEST(SoundTableTest, EverySoundOpensAndClosesOnSilence) {
    const SoundBank bank(GameSounds());
    for (int i = 0; i < bank.Count(); ++i) {
        const SoundClip& clip = bank.Clip(i);
        if (clip.loop) {
            continue;  // a loop's seam is joined and its ends faded by the mixer
        }
        for (int take = 0; take < clip.Takes(); ++take) {
            const std::vector<float>& s = clip.Take(take);
            EXPECT_LT(std::abs(s.front()), 0.01f) << clip.name;
            EXPECT_LT(std::abs(s.back()), 0.01f) << clip.name;
        }
    }
}
}  // namespace
