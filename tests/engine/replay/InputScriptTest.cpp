/*
 * Checks scripted input from its text form to its playback in the engine. Most tests pass text to
 * ParseInputScript and compare the error, the line number and the events, which Describe turns
 * into short lines that are easy to read in a failed comparison. The file tests write scripts into
 * a PrefsTestFolder and expect LoadInputScript to end as the parser does on the same text. The
 * last step is InputScriptPlayer, which takes parsed events and feeds them to an Engine while the
 * test steps it and reads its input state. A fault in the text gives a line number above 0, while
 * an unreadable file leaves it at 0.
 */
#include "engine/replay/InputScript.h"

#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PrefsTestFolder.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
using Kind = InputEvent::Kind;

// Numbers and keys pass through Str and KeyName, so expected lines hold the parsed value and not
// the spelling in the script: "1e1 key down a" comes out as "10 key down A". A pointer release is
// printed without its position, so these lines do not check it.
std::string Describe(const ScriptedInput& in) {
    const InputEvent& e = in.event;
    std::string text = Str(in.time) + " ";
    switch (e.kind) {
        case Kind::KeyDown: return text + "key down " + KeyName(e.key);
        case Kind::KeyUp: return text + "key up " + KeyName(e.key);
        case Kind::PointerDown: return text + "pointer down " + Str(e.x) + " " + Str(e.y);
        case Kind::PointerMove: return text + "pointer move " + Str(e.x) + " " + Str(e.y);
        case Kind::PointerUp: return text + "pointer up";
    }
    // Reached only when the kind is none of the five above. The line then ends after the time,
    // which matches no expected text. With no default in the switch, a compiler that warns about
    // unhandled enumerators can point out a new kind.
    return text;
}

// Keeps the order of the events, so comparing the lists also checks that events with the same time
// stay in script order.
std::vector<std::string> Describe(const InputScriptResult& result) {
    std::vector<std::string> lines;
    for (const ScriptedInput& in : result.events) {
        lines.push_back(Describe(in));
    }
    return lines;
}
}  // namespace

TEST(InputScript, ReadsEveryEventKindAroundCommentsBlanksAndLineEndings) {
    // The text mixes leading spaces, a tab, a Windows line end, a trailing comment, a line of
    // spaces and a last line without an end. Two events at 0.25 show that equal times are allowed,
    // and the points 0 1920 and 1080 0 show that the screen edges count as on the screen.
    const InputScriptResult result = ParseInputScript(
        "# a tap, then the developer win key\n"
        "\n"
        "0 pointer down 540 960   # centre\n"
        "  0.25\tpointer move 0 1920\r\n"
        "0.25 pointer up\n"
        "1e1 key down a\n"
        "10 key up Escape\n"
        "   \n"
        "12.5 pointer down 1080 0");
    // Stops the test here, so a refused script is reported by its message and not by a long list
    // mismatch.
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.errorLine, 0);
    EXPECT_EQ(Describe(result), (std::vector<std::string>{"0 pointer down 540 960", "0.25 pointer move 0 1920",
                                                          "0.25 pointer up", "10 key down A", "10 key up Escape",
                                                          "12.5 pointer down 1080 0"}));
    // Text without events is not a fault: the empty string yields no events, and a lone comment
    // leaves the error empty.
    EXPECT_TRUE(ParseInputScript("").events.empty());
    EXPECT_EQ(ParseInputScript("# only a comment\n").error, "");
}

// What an editor on another system saves is the same script: a UTF-8 byte-order mark before the
// first line, and old Mac line ends (a lone "\r"), read as the text they are.
TEST(InputScript, AByteOrderMarkAndLoneCarriageReturnsReadAsTheTextTheyAre) {
    const std::vector<std::string> expected = {"0.5 pointer down 540 960", "0.6 pointer up", "1 key down A"};
    // The literals are split after \xbf because a hex escape takes in every hex digit that
    // follows, so the 0 of "0.5" would become part of it. The third text uses a Windows end, a
    // lone "\r" and no final end together.
    for (const std::string& text : {std::string("\xef\xbb\xbf" "0.5 pointer down 540 960\n0.6 pointer up\n1 key down A\n"),
                                     std::string("0.5 pointer down 540 960\r0.6 pointer up\r1 key down A\r"),
                                     std::string("\xef\xbb\xbf" "0.5 pointer down 540 960\r\n0.6 pointer up\r1 key down A")}) {
        const InputScriptResult result = ParseInputScript(text);
        EXPECT_EQ(result.error, "") << text;
        EXPECT_EQ(Describe(result), expected) << text;
    }
    EXPECT_EQ(ParseInputScript("0 key down A\n\xef\xbb\xbf" "1 key up A").error,
              "input script line 2: bad time '\\xef\\xbb\\xbf1'") << "only before the first line";
}

TEST(InputScript, RefusesABadLineNamingItsNumberAndTheProblem) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 jump", "input script line 1: unknown verb 'jump' (expected key or pointer)"},
        {"# tap\n\n1 pointer down 1 1\nsoon pointer up", "input script line 4: bad time 'soon'"},
        {"1,5 pointer up", "input script line 1: bad time '1,5'"},
        {"+1 pointer up", "input script line 1: bad time '+1'"},
        {"-1 pointer up", "input script line 1: time '-1' is negative"},
        {"nan pointer up", "input script line 1: time 'nan' is not a finite number"},
        {"inf key down A", "input script line 1: time 'inf' is not a finite number"},
        {"1e999 pointer up", "input script line 1: time '1e999' is not a finite number"},
        {"2 key down A\n1.5 key up A", "input script line 2: time '1.5' is earlier than the event before it (2)"},
        {"1e-70 key down A\n0 key up A", "input script line 2: time '0' is earlier than the event before it (1e-70)"},
        {"1 key down A\r2 jump\r", "input script line 2: unknown verb 'jump' (expected key or pointer)"},
        {"1 key down A\r\n\r\n2 jump", "input script line 3: unknown verb 'jump' (expected key or pointer)"},
        {"1 key down Hyper", "input script line 1: unknown key 'Hyper'"},
        {"1 key press A", "input script line 1: unknown key action 'press' (expected down or up)"},
        {"1 key", "input script line 1: missing key action (down or up)"},
        {"1 key up", "input script line 1: missing key name"},
        {"1 key up A B", "input script line 1: unexpected 'B' after the event"},
        {"1", "input script line 1: missing verb (key or pointer)"},
        {"1 pointer", "input script line 1: missing pointer action (down, move or up)"},
        {"1 pointer tap 1 1", "input script line 1: unknown pointer action 'tap' (expected down, move or up)"},
        {"1 pointer down", "input script line 1: missing X"},
        {"1 pointer move 540", "input script line 1: missing Y"},
        {"1 pointer down 1 2 3", "input script line 1: unexpected '3' after the event"},
        {"1 pointer up now", "input script line 1: unexpected 'now' after the event"},
        {"1 pointer down x 2", "input script line 1: bad X 'x'"},
        {"1 pointer down 2 nan", "input script line 1: Y 'nan' is not a finite number"},
        {"1 pointer down 1081 960", "input script line 1: pointer position 1081 960 is off the 1080 x 1920 screen"},
        {"1 pointer move 540 -0.5", "input script line 1: pointer position 540 -0.5 is off the 1080 x 1920 screen"},
        {"1 pointer move 540 1920.01", "input script line 1: pointer position 540 1920.01 is off the 1080 x 1920 screen"},
        {"1 \x01\xff", "input script line 1: unknown verb '\\x01\\xff' (expected key or pointer)"},
    };
    for (const Case& c : cases) {
        const InputScriptResult result = ParseInputScript(c.text);
        EXPECT_EQ(result.error, c.error) << c.text;
        // A script is refused as a whole. In "2 key down A\n1.5 key up A" the first line is fine,
        // yet its event must not be returned.
        EXPECT_TRUE(result.events.empty()) << c.text;
        EXPECT_GT(result.errorLine, 0) << c.text;
    }
}

// Times are bounded by one day of game time, so a script can never hold a run open for ever; a
// number too small to tell from 0 is a number (0), only one too large for any is refused.
TEST(InputScript, TimesStayWithinADayAndTinyNumbersReadAsZero) {
    struct Case {
        const char* text;
        const char* error;  // empty: accepted
        double time;
        float x;
    };
    // The limit itself is accepted: 86400 passes and 86400.001 does not. 1e300 still fits a
    // double, so it fails the day limit, while 1e999 fails as not finite. X is a float, so 1e-50
    // becomes 0 and 1e39, above the float maximum of about 3.4e38, is refused. The last case shows
    // that a tiny number must still fill its whole word: the x after 1e-400 makes it bad.
    const Case cases[] = {
        {"86400 key down A", "", 86400.0, 0.0f},
        {"8.64e4 pointer down 3 4", "", 86400.0, 3.0f},
        {"86400.001 key down A", "input script line 1: time '86400.001' is later than one day of game time (86400 s)"},
        {"1e9 key down A", "input script line 1: time '1e9' is later than one day of game time (86400 s)"},
        {"1e300 key down A", "input script line 1: time '1e300' is later than one day of game time (86400 s)"},
        {"1e999 key down A", "input script line 1: time '1e999' is not a finite number"},
        {"1e-400 key down A", "", 0.0, 0.0f},
        {"-1e-400 key down A", "", 0.0, 0.0f},
        {"1 pointer down 1e-50 2", "", 1.0, 0.0f},
        {"1 pointer down 1e-400 2", "", 1.0, 0.0f},
        {"1 pointer down 1e39 2", "input script line 1: X '1e39' is not a finite number"},
        {"1e-400x key down A", "input script line 1: bad time '1e-400x'"},
    };
    for (const Case& c : cases) {
        const InputScriptResult result = ParseInputScript(c.text);
        EXPECT_EQ(result.error, c.error) << c.text;
        if (std::string(c.error).empty()) {
            // Guards the events[0] reads below, which would be out of range on an empty list.
            ASSERT_EQ(result.events.size(), 1u) << c.text;
            // Exact comparison works even for "-1e-400", since -0.0 equals 0.0. Key events are
            // compared too, so their x must stay 0.
            EXPECT_EQ(result.events[0].time, c.time) << c.text;
            EXPECT_EQ(result.events[0].event.x, c.x) << c.text;
        }
    }
}

// A line may hold 4096 bytes. A longer one is refused by its number, and a file is checked as it
// is read: a huge one-line file is refused at its first 4096 bytes, never held whole.
TEST(InputScript, AnOverlongLineIsRefusedWhileReading) {
    // The start "1 key down A #" is 14 bytes long, so 4082 more fill the line to 4096. The padding
    // sits in a comment, which keeps the line a valid event.
    const std::string fine = "1 key down A #" + std::string(4096 - 14, 'x');
    ASSERT_EQ(fine.size(), 4096u);
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"a full line", fine + "\n2 key up A\n", ""},
        {"a full last line without its end", "0 key down B\n" + fine, ""},
        {"a full line with a Windows end", fine + "\r\n", "input script line 1: line is longer than 4096 bytes"},
        {"one byte more", "0 key down B\n" + fine + "x\n", "input script line 2: line is longer than 4096 bytes"},
        {"a last line one byte more", "\n\n" + fine + "x", "input script line 3: line is longer than 4096 bytes"},
        {"20 MiB of one line", std::string(20u << 20, ' ') + "1 key down A\n",
         "input script line 1: line is longer than 4096 bytes"},
        {"20 MiB of short words", [] {
             std::string words;
             // 10 << 20 rounds of two bytes give 20 MiB without a line end, this time made of
             // words instead of blanks.
             for (int i = 0; i < (10 << 20); ++i) {
                 words += "a ";
             }
             return words;
         }(),
         "input script line 1: line is longer than 4096 bytes"},
    };
    PrefsTestFolder folder;
    for (const Case& c : cases) {
        const InputScriptResult parsed = ParseInputScript(c.text);
        EXPECT_EQ(parsed.error, c.error) << c.name;
        WriteWholeFile(folder.Path("script.txt"), c.text);
        // The same text now goes through a file, and error, event count and line must agree with
        // the parser's. Writing truncates the file, so nothing of the previous case remains.
        const InputScriptResult loaded = LoadInputScript(folder.Path("script.txt"));
        EXPECT_EQ(loaded.error, c.error) << c.name;
        EXPECT_EQ(loaded.events.size(), parsed.events.size()) << c.name;
        EXPECT_EQ(loaded.errorLine, parsed.errorLine) << c.name;
    }
}

TEST(InputScript, LoadsAFileAndNamesAFileItCannotRead) {
    PrefsTestFolder folder;
    WriteWholeFile(folder.Path("tap.txt"), "0.5 pointer down 10 20\n0.6 pointer up\n");
    const InputScriptResult loaded = LoadInputScript(folder.Path("tap.txt"));
    EXPECT_EQ(loaded.error, "");
    EXPECT_EQ(loaded.events.size(), 2u);

    // No line is at fault when the file cannot be opened, so the line number stays 0 and the
    // message carries the path and the system's reason.
    const InputScriptResult missing = LoadInputScript(folder.Path("none.txt"));
    EXPECT_EQ(missing.error, "cannot read input script " + folder.Path("none.txt") + ": No such file or directory");
    EXPECT_EQ(missing.errorLine, 0);
    EXPECT_EQ(LoadInputScript(folder.Root()).error, "cannot read input script " + folder.Root() + ": it is a folder");
}

// Each event reaches the engine on the first frame whose game time has reached it: 1.0 s is
// frame 60 however the sixty additions of 1/60 round, 0.51 s is frame 31 (0.5167 s).
TEST(InputScript, PlayerPushesEachEventOnTheFirstFrameAtItsTime) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("Empty", [](Scene&) {});
    engine.LoadSceneNow("Empty");
    const InputScriptResult script = ParseInputScript(
        "0 key down A\n"
        "0.51 key down S\n"
        "1.0 pointer down 540 960\n"
        "1.0 pointer up\n"
        "3 key down W\n");
    ASSERT_EQ(script.error, "");
    // The loop below calls only engine.Step, so the player has to do its work through the engine
    // it was given. Being declared later, it is destroyed before the engine.
    InputScriptPlayer player(engine, script.events);

    std::vector<std::string> seen;
    // At 1/60 s a frame, 62 frames reach about 1.03 s. That covers the release on frame 61 and one
    // more frame in which nothing may repeat, but not the W key at 3 s.
    for (int frame = 1; frame <= 62; ++frame) {
        engine.Step();
        const InputState& input = engine.input();
        for (const KeyCode key : {KeyCode::A, KeyCode::S, KeyCode::W}) {
            // A is never released in the script, yet it is expected once, on frame 1: keyDown
            // marks the frame of the press, not a key being held.
            if (input.keyDown[static_cast<size_t>(key)]) {
                seen.push_back(KeyName(key) + " down @" + std::to_string(frame));
            }
        }
        if (input.pointerDown) {
            seen.push_back("pointer down @" + std::to_string(frame));
        }
        if (input.pointerUp) {
            seen.push_back("pointer up @" + std::to_string(frame));
        }
    }
    // The release queued with the press on frame 60 is seen a frame later (the engine splits
    // an edge and its undoing over two frames).
    EXPECT_EQ(seen, (std::vector<std::string>{"A down @1", "S down @31", "pointer down @60", "pointer up @61"}));
    // The count covers A, S, the press and the release. W is still waiting, so the player is not
    // finished.
    EXPECT_EQ(player.EventsPushed(), 4u);
    EXPECT_FALSE(player.Finished());
}

// The fuzzer's seed corpus and whatever it has found since: valid-* files must load, invalid-*
// must be refused with a line number, and every file must be read safely.
TEST(InputScript, CorpusFilesAreReadSafely) {
    const std::filesystem::path corpus = std::filesystem::path(HOMESTEAD_SOURCE_DIR) / "fuzz/corpus/input";
    // Must come before the loop, because directory_iterator throws on a missing folder when it is
    // given no error_code.
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        const std::string name = entry.path().filename().string();
        const InputScriptResult parsed = ParseInputScript(ReadWholeFile(entry.path().string()));
        // rfind with position 0 can match only at the start of the name, so this is a prefix test.
        // An "invalid-" name does not pass it, as it starts with another letter.
        if (name.rfind("valid-", 0) == 0) {
            EXPECT_EQ(parsed.error, "") << name;
        } else if (name.rfind("invalid-", 0) == 0) {
            EXPECT_GT(parsed.errorLine, 0) << name;
        }
        // Applies to files with neither prefix as well. Messages quote words of the script, and a
        // raw line break in one would spread the message over two lines.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << name;
    }
    // Keeps an empty folder from passing without a single file read.
    EXPECT_GT(files, 0);
}
