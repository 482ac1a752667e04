/*
 * Checks that saving preferences survives a crash by killing a real writer process again and
 * again. Each round forks a child that writes known values without pause, kills it with SIGKILL
 * after a random delay, then parses the file in the parent and compares it with the values the
 * child could have written. The file carries over between rounds, so a later writer starts from
 * what a killed one left, and the keys seen so far are remembered to notice a loss.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>

#include "engine/prefs/PrefsJson.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestFolder.h"

namespace {
constexpr int Rounds = 200;
constexpr int IntKeys = 4;

// The two values the writer alternates between, per key.
PrefValue Expected(const std::string& key, int phase) {
    PrefValue v;
    if (key == "Money") {
        v.type = PrefType::Float;
        v.floatValue = phase == 0 ? 0.1f : 157.5f;
    } else {
        v.type = PrefType::Int;
        // The digit in the key scales the value: k0 alternates between 100 and -7, k3 between 400
        // and -28, so a value that lands under the wrong key is noticed.
        v.intValue = (key[1] - '0' + 1) * (phase == 0 ? 100 : -7);
    }
    return v;
}

[[noreturn]] void WriteForever(const std::string& path) {
    PrefsOpenResult opened = PrefsStore::Open(path);
    // A failed open ends the child by a normal exit, which the parent's WIFSIGNALED check reports
    // instead of mistaking it for the kill.
    if (!opened.store) {
        ::_exit(3);
    }
    for (int i = 0;; ++i) {
        const int phase = i % 2;
        for (int k = 0; k < IntKeys; ++k) {
            const std::string key = "k" + std::to_string(k);
            opened.store->SetInt(key, Expected(key, phase).intValue);
        }
        opened.store->SetFloat("Money", Expected("Money", phase).floatValue);
    }
}
}  // namespace

// A writer killed at random moments: after every kill the file must parse, every key must hold
// one of the two values it was ever given, and no key once saved may vanish.
TEST(PrefsCrash, SaveFileSurvivesAWriterKilledAtRandomMoments) {
    PrefsTestFolder folder;
    const std::string path = folder.Path("prefs.json");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 15000);
    std::map<std::string, PrefValue> seen;
    int roundsWithFile = 0;

    for (int round = 0; round < Rounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteForever(path);
        }
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": writer ended by itself, status " << status;

        // A kill before the first save leaves no file, which is acceptable only while no key has
        // been read back in an earlier round.
        if (!std::filesystem::exists(path)) {
            ASSERT_TRUE(seen.empty()) << "round " << round << ": the save file disappeared";
            continue;
        }
        ++roundsWithFile;
        const PrefsParseResult parsed = ParsePrefsJson(ReadWholeFile(path));
        ASSERT_TRUE(parsed.content.has_value()) << "round " << round << ": " << parsed.error;
        for (const auto& [key, value] : parsed.content->values) {
            EXPECT_TRUE(value == Expected(key, 0) || value == Expected(key, 1)) << "round " << round << ", key " << key;
            seen[key] = value;
        }
        for (const auto& [key, value] : seen) {
            EXPECT_EQ(parsed.content->values.count(key), 1u) << "round " << round << ": key " << key << " was lost";
        }
        // The dead writer's lock must not block the next one.
        PrefsOpenResult reopened = PrefsStore::Open(path);
        ASSERT_NE(reopened.store, nullptr) << "round " << round << ": " << reopened.error;
    }
    // Keeps the test from passing on nothing: at least 101 of the 200 rounds must have found a
    // file to check.
    EXPECT_GT(roundsWithFile, Rounds / 2);
    EXPECT_EQ(seen.size(), static_cast<size_t>(IntKeys + 1));
    for (const std::string& name : folder.Names()) {
        EXPECT_TRUE(name == "prefs.json" || name == "prefs.json.lock") << "left behind: " << name;
    }
}
