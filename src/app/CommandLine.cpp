#include "app/CommandLine.h"
#include "engine/text/ParseNumber.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <optional>

namespace {
const char* const Footer = R"(Scripted input (--input), one event per line, '#' starts a comment:
  TIME key down KEY | TIME key up KEY | TIME pointer down X Y | TIME pointer move X Y | TIME pointer up
  TIME in seconds of run time from the start, never decreasing; X, Y in pixels of the 1080 x 1920 screen,
  origin bottom-left (docs/INPUT_SCRIPT.md).
Environment: XDG_DATA_HOME (the save is $XDG_DATA_HOME/homestead/prefs.json, else ~/.local/share/...),
  HOMESTEAD_SOUNDFONT (the music's General MIDI soundfont), HOMESTEAD_ADS_LATENCY, HOMESTEAD_ADS_FAIL_RATE,
  HOMESTEAD_ADS_MODE, HOMESTEAD_ADMOB_APP_ID, HOMESTEAD_ADMOB_INTERSTITIAL_ID (the simulated ads, docs/ADS.md).
Store commands: homestead [--prefs FILE] prefs show|get KEY|set-int KEY V|set-float KEY V|delete KEY|
  reset-all|...  (homestead prefs help lists them all)
Exit status: 0 done, 1 --levels not reached within --max-seconds, 2 bad usage or unusable input,
  3 progress could not be saved, 4 the log, the sound file or standard output
  could not be written in full.
Details: docs/COMMAND_LINE.md)";

std::optional<double> Seconds(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

CommandLine Fail(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.text = std::move(problem);
    return line;
}

// A value the user typed, fit for a one-line message.
std::string Shown(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        out += u < 0x20 || u == 0x7f ? '?' : c;
    }
    return out + "'";
}
}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app("Homestead Arcade: a menu and four farm mini-games.", "homestead");
    app.footer(Footer);
    app.set_version_flag("--version", std::string("homestead ") + HOMESTEAD_VERSION, "Print the version and exit");

    RunOptions run;
    std::string sceneText;
    std::string seedText;
    std::string levelsText;
    std::string maxSecondsText;
    std::string atText;
    app.add_flag("--headless", run.headless, "No window; fixed frame time of 1/60 s");
    auto* sceneOption = app.add_option("--scene", sceneText, "Start scene, by name or build index (default: Menu)");
    auto* seedOption = app.add_option("--seed", seedText, "Seed of the random generator (0 to 2^64-1)");
    auto* prefsOption = app.add_option("--prefs", run.prefsPath, "Preferences store file");
    auto* logOption = app.add_option("--log", run.logPath, "Debug log as JSON Lines, one object per message");
    auto* inputOption = app.add_option("--input", run.inputPath, "Scripted input (see below)");
    auto* autoplayOption = app.add_flag("--autoplay", run.autoplay, "The scene's bot plays, level after level");
    auto* levelsOption = app.add_option("--levels", levelsText, "Stop once N levels have ended (won or lost)");
    auto* maxOption = app.add_option("--max-seconds", maxSecondsText, "Stop after S seconds of run time");
    auto* shotOption = app.add_option("--screenshot", run.screenshotPath, "Write a PNG of the window at run time --at");
    auto* atOption = app.add_option("--at", atText, "Game time of the screenshot in seconds (default 0: the first frame)");
    auto* devOption = app.add_flag("--dev", run.dev, "Developer keys and aids in the window (headless runs always have them)");
    auto* recordOption = app.add_option("--record", run.recordPath, "Write the session's input as an input script (window)");
    app.add_flag("--verbose", run.verbose, "Info messages of the debug log on stderr too");
    auto* audioOption = app.add_option("--audio-out", run.audioOutPath, "Write the run's sound mix to a WAV file");
    auto* muteOption = app.add_flag("--mute", run.mute, "No sound or music this run");
    audioOption->type_name("FILE.wav");
    sceneOption->type_name("NAME|INDEX");
    seedOption->type_name("N");
    prefsOption->type_name("FILE");
    logOption->type_name("FILE");
    inputOption->type_name("FILE");
    levelsOption->type_name("N");
    maxOption->type_name("S");
    shotOption->type_name("FILE");
    atOption->type_name("S");
    recordOption->type_name("FILE");

    CLI::App* prefs = app.add_subcommand("prefs", "Store commands, outside the game (homestead prefs help)");
    // Everything after "prefs" belongs to the store command, help and negative numbers included.
    prefs->prefix_command();
    prefs->set_help_flag();
    app.require_subcommand(0, 1);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        CommandLine line;
        line.action = CommandLine::Action::Help;
        line.text = app.help();
        return line;
    } catch (const CLI::CallForAllHelp&) {
        CommandLine line;
        line.action = CommandLine::Action::Help;
        line.text = app.help("", CLI::AppFormatMode::All);
        return line;
    } catch (const CLI::CallForVersion&) {
        CommandLine line;
        line.action = CommandLine::Action::Version;
        line.text = app.version();
        return line;
    } catch (const CLI::ParseError& e) {
        std::string what = e.what();
        if (const size_t newline = what.find('\n'); newline != std::string::npos) {
            what.resize(newline);
        }
        return Fail(what);
    }

    if (prefs->parsed()) {
        for (const CLI::Option* option : {sceneOption, seedOption, inputOption, autoplayOption, levelsOption, maxOption,
                                          shotOption, atOption, devOption, audioOption, muteOption, recordOption}) {
            if (option->count() > 0) {
                return Fail(option->get_name() + " does not go with the prefs command");
            }
        }
        if (run.headless) {
            return Fail("--headless does not go with the prefs command");
        }
        CommandLine line;
        line.action = CommandLine::Action::Prefs;
        line.prefsArgs = prefs->remaining();
        line.run = run;
        return line;
    }

    for (const auto& [option, text] :
         {std::pair{prefsOption, &run.prefsPath}, {logOption, &run.logPath}, {inputOption, &run.inputPath},
          {shotOption, &run.screenshotPath}, {sceneOption, &sceneText}, {audioOption, &run.audioOutPath},
          {recordOption, &run.recordPath}}) {
        if (option->count() > 0 && text->empty()) {
            return Fail(option->get_name() + ": the value is empty");
        }
    }
    if (seedOption->count() > 0) {
        const auto seed = ParseNumber<std::uint64_t>(seedText);
        if (!seed) {
            return Fail("--seed: " + Shown(seedText) + " is not a whole number from 0 to 18446744073709551615");
        }
        run.seed = *seed;
        run.seedGiven = true;
    }
    if (levelsOption->count() > 0) {
        const auto levels = ParseNumber<int>(levelsText);
        if (!levels || *levels < 1) {
            return Fail("--levels: " + Shown(levelsText) + " is not a whole number of at least 1");
        }
        run.levels = *levels;
    }
    if (maxOption->count() > 0) {
        const auto seconds = Seconds(maxSecondsText);
        if (!seconds || *seconds <= 0.0) {
            return Fail("--max-seconds: " + Shown(maxSecondsText) + " is not a finite number of seconds above 0");
        }
        run.maxSeconds = *seconds;
    }
    if (atOption->count() > 0) {
        if (shotOption->count() == 0) {
            return Fail("--at needs --screenshot");
        }
        const auto seconds = Seconds(atText);
        if (!seconds || *seconds < 0.0) {
            return Fail("--at: " + Shown(atText) + " is not a finite number of seconds, 0 or more");
        }
        run.screenshotAt = *seconds;
    }
    if (shotOption->count() > 0 && run.headless) {
        return Fail("--screenshot needs the window; it does not go with --headless");
    }

    if (recordOption->count() > 0 && run.headless) {
        return Fail("--record writes down a window session; it does not go with --headless (a headless run is already repeatable)");
    }
    if (recordOption->count() > 0 && shotOption->count() > 0) {
        return Fail("--record does not go with --screenshot");
    }

    CommandLine line;
    line.action = CommandLine::Action::Run;
    line.run = run;
    line.sceneText = sceneText;
    return line;
}
