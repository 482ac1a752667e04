/*
 * Turns argv into one CommandLine whose action says what the caller should do: run the game, run a
 * store command, print help or the version, or report an error. DeclareOptions ties the options to
 * the fields of a Declared, ParseWords lets CLI11 fill them, and the later checks read that same
 * Declared. Each stage returns a CommandLine only when it ends the work, so the first problem
 * found is the one reported. The order matters: a store command branches off before the game's
 * checks, and the numbers must be in the run options before these are copied into the result.
 */
#include "app/CommandLine.h"
#include "engine/text/ParseNumber.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <optional>

namespace {
// CLI11 puts this text after the option list in the help. Nothing here checks it against the code,
// so a changed script event, environment variable or exit status has to be changed here by hand as
// well.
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

// Takes the text only if the whole of it is one finite number, with a point for decimals whatever
// the locale. "1.5" gives 1.5; "1.5s" leaves ptr before end, "1e400" sets ec to out of range, and
// "inf" and "nan" parse but fail isfinite. Negative values pass, so each caller checks its own
// range.
std::optional<double> Seconds(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The message is stored without printing anything; the caller of ParseCommandLine decides where it
// goes.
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
        // Where plain char is signed, the bytes of a UTF-8 letter are negative and would count as
        // below 0x20. As unsigned values they are 0x80 or more and pass unchanged, so only control
        // characters, such as a newline or a tab, become '?'.
        const auto u = static_cast<unsigned char>(c);
        out += u < 0x20 || u == 0x7f ? '?' : c;
    }
    return out + "'";
}

// The options as declared: where CLI11 writes each value, and the handles that tell what was
// given. CLI11 keeps references into it, so it stays where it was declared until the parse is read.
struct Declared {
    // CLI11 writes paths and flags straight in here; an option that isn't given leaves its field
    // at the RunOptions default.
    RunOptions run;
    // The scene and the numbers are kept as typed, so that the range checks and the wording of
    // their errors are made here and not by CLI11.
    std::string sceneText;
    std::string seedText;
    std::string levelsText;
    std::string maxSecondsText;
    std::string atText;
    // The handles belong to the CLI::App and are valid only while it lives. Their count() tells an
    // option that was given from one left out, which the value alone can't do.
    CLI::Option* sceneOption = nullptr;
    CLI::Option* seedOption = nullptr;
    CLI::Option* prefsOption = nullptr;
    CLI::Option* logOption = nullptr;
    CLI::Option* inputOption = nullptr;
    CLI::Option* autoplayOption = nullptr;
    CLI::Option* levelsOption = nullptr;
    CLI::Option* maxOption = nullptr;
    CLI::Option* shotOption = nullptr;
    CLI::Option* atOption = nullptr;
    CLI::Option* devOption = nullptr;
    CLI::Option* recordOption = nullptr;
    CLI::Option* audioOption = nullptr;
    CLI::Option* muteOption = nullptr;
    CLI::App* prefs = nullptr;
};

// Must run before ParseWords, and on the very Declared that is read afterwards: a copy made in
// between would not receive the parsed values.
void DeclareOptions(CLI::App& app, Declared& d) {
    app.footer(Footer);
    app.set_version_flag("--version", std::string("homestead ") + HOMESTEAD_VERSION, "Print the version and exit");

    RunOptions& run = d.run;
    app.add_flag("--headless", run.headless, "No window; fixed frame time of 1/60 s");
    d.sceneOption = app.add_option("--scene", d.sceneText, "Start scene, by name or build index (default: Menu)");
    d.seedOption = app.add_option("--seed", d.seedText, "Seed of the random generator (0 to 2^64-1)");
    d.prefsOption = app.add_option("--prefs", run.prefsPath, "Preferences store file");
    d.logOption = app.add_option("--log", run.logPath, "Debug log as JSON Lines, one object per message");
    d.inputOption = app.add_option("--input", run.inputPath, "Scripted input (see below)");
    d.autoplayOption = app.add_flag("--autoplay", run.autoplay, "The scene's bot plays, level after level");
    d.levelsOption = app.add_option("--levels", d.levelsText, "Stop once N levels have ended (won or lost)");
    d.maxOption = app.add_option("--max-seconds", d.maxSecondsText, "Stop after S seconds of run time");
    d.shotOption = app.add_option("--screenshot", run.screenshotPath, "Write a PNG of the window at run time --at");
    d.atOption = app.add_option("--at", d.atText, "Game time of the screenshot in seconds (default 0: the first frame)");
    d.devOption = app.add_flag("--dev", run.dev, "Developer keys and aids in the window (headless runs always have them)");
    d.recordOption = app.add_option("--record", run.recordPath, "Write the session's input as an input script (window)");
    app.add_flag("--verbose", run.verbose, "Info messages of the debug log on stderr too");
    d.audioOption = app.add_option("--audio-out", run.audioOutPath, "Write the run's sound mix to a WAV file");
    d.muteOption = app.add_flag("--mute", run.mute, "No sound or music this run");
    // A type name only changes the placeholder shown in the help. It checks nothing, so a file
    // name without .wav is accepted here.
    d.audioOption->type_name("FILE.wav");
    d.sceneOption->type_name("NAME|INDEX");
    d.seedOption->type_name("N");
    d.prefsOption->type_name("FILE");
    d.logOption->type_name("FILE");
    d.inputOption->type_name("FILE");
    d.levelsOption->type_name("N");
    d.maxOption->type_name("S");
    d.shotOption->type_name("FILE");
    d.atOption->type_name("S");
    d.recordOption->type_name("FILE");

    d.prefs = app.add_subcommand("prefs", "Store commands, outside the game (homestead prefs help)");
    // Everything after "prefs" belongs to the store command, help and negative numbers included.
    d.prefs->prefix_command();
    // Called without a name, this removes the subcommand's own help flag. Otherwise CLI11 would
    // answer "prefs --help" itself and the store command would not see it.
    d.prefs->set_help_flag();
    // No subcommand means a game run, so zero must be allowed.
    app.require_subcommand(0, 1);
}

// The words read by CLI11; a line only when they end the reading (help, version, a bad word).
std::optional<CommandLine> ParseWords(CLI::App& app, int argc, const char* const* argv) {
    // CLI11 reports help and version by throwing, just as it does errors. Those exceptions derive
    // from ParseError, so their handlers have to stand before the general one, or --help would end
    // as a failure.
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
        // The problem is reported as one line, so anything after the first line break is dropped.
        if (const size_t newline = what.find('\n'); newline != std::string::npos) {
            what.resize(newline);
        }
        return Fail(what);
    }
    return std::nullopt;
}

// A store command takes only --prefs, --log and --verbose of the game's options.
CommandLine PrefsLine(const Declared& d) {
    // Only options typed before the word "prefs" are counted here; what follows it is left for the
    // store command. So "--seed 3 prefs show" is refused, naming --seed.
    for (const CLI::Option* option : {d.sceneOption, d.seedOption, d.inputOption, d.autoplayOption, d.levelsOption,
                                      d.maxOption, d.shotOption, d.atOption, d.devOption, d.audioOption, d.muteOption,
                                      d.recordOption}) {
        if (option->count() > 0) {
            return Fail(option->get_name() + " does not go with the prefs command");
        }
    }
    // Declared keeps no handle for --headless, so its flag is tested directly.
    if (d.run.headless) {
        return Fail("--headless does not go with the prefs command");
    }
    CommandLine line;
    line.action = CommandLine::Action::Prefs;
    line.prefsArgs = d.prefs->remaining();
    line.run = d.run;
    return line;
}

// A path option given with nothing after it.
std::optional<CommandLine> EmptyValueProblem(Declared& d) {
    RunOptions& run = d.run;
    // The first entry names std::pair so that the braced ones after it take the same type. The
    // numeric options are not in the list, because ReadNumbers checks their text.
    for (const auto& [option, text] :
         {std::pair{d.prefsOption, &run.prefsPath}, {d.logOption, &run.logPath}, {d.inputOption, &run.inputPath},
          {d.shotOption, &run.screenshotPath}, {d.sceneOption, &d.sceneText}, {d.audioOption, &run.audioOutPath},
          {d.recordOption, &run.recordPath}}) {
        // Both tests are needed: an option left out also has an empty text, and only a given one,
        // as in --log "", is a mistake.
        if (option->count() > 0 && text->empty()) {
            return Fail(option->get_name() + ": the value is empty");
        }
    }
    return std::nullopt;
}

// The numbers, read into the run options; the first that is not one is the problem.
std::optional<CommandLine> ReadNumbers(Declared& d) {
    RunOptions& run = d.run;
    if (d.seedOption->count() > 0) {
        const auto seed = ParseNumber<std::uint64_t>(d.seedText);
        if (!seed) {
            return Fail("--seed: " + Shown(d.seedText) + " is not a whole number from 0 to 18446744073709551615");
        }
        run.seed = *seed;
        // Lets a typed seed be told from the default even when the two values are equal.
        run.seedGiven = true;
    }
    if (d.levelsOption->count() > 0) {
        const auto levels = ParseNumber<int>(d.levelsText);
        // The null test comes first because the value may be read only when there is one. Zero is
        // refused too, since a run can't stop after no levels.
        if (!levels || *levels < 1) {
            return Fail("--levels: " + Shown(d.levelsText) + " is not a whole number of at least 1");
        }
        run.levels = *levels;
    }
    if (d.maxOption->count() > 0) {
        const auto seconds = Seconds(d.maxSecondsText);
        if (!seconds || *seconds <= 0.0) {
            return Fail("--max-seconds: " + Shown(d.maxSecondsText) + " is not a finite number of seconds above 0");
        }
        run.maxSeconds = *seconds;
    }
    if (d.atOption->count() > 0) {
        // Checked before the number is read, so "--at abc" alone complains of the missing
        // --screenshot and not of "abc".
        if (d.shotOption->count() == 0) {
            return Fail("--at needs --screenshot");
        }
        const auto seconds = Seconds(d.atText);
        // Zero is allowed here, unlike for --max-seconds, because it asks for the first frame.
        if (!seconds || *seconds < 0.0) {
            return Fail("--at: " + Shown(d.atText) + " is not a finite number of seconds, 0 or more");
        }
        run.screenshotAt = *seconds;
    }
    return std::nullopt;
}

// Options that each make sense but not together.
std::optional<CommandLine> CombinationProblem(const Declared& d) {
    const RunOptions& run = d.run;
    // With --headless, --screenshot and --record all given, this message is the one shown, since
    // the first match returns.
    if (d.shotOption->count() > 0 && run.headless) {
        return Fail("--screenshot needs the window; it does not go with --headless");
    }

    if (d.recordOption->count() > 0 && run.headless) {
        return Fail("--record writes down a window session; it does not go with --headless (a headless run is already repeatable)");
    }
    if (d.recordOption->count() > 0 && d.shotOption->count() > 0) {
        return Fail("--record does not go with --screenshot");
    }
    return std::nullopt;
}
}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app("Homestead Arcade: a menu and four farm mini-games.", "homestead");
    Declared d;
    DeclareOptions(app, d);
    if (std::optional<CommandLine> ended = ParseWords(app, argc, argv)) {
        return *std::move(ended);
    }
    // Has to come before the checks below, which are about game runs; PrefsLine has its own list
    // of options to refuse.
    if (d.prefs->parsed()) {
        return PrefsLine(d);
    }
    if (std::optional<CommandLine> problem = EmptyValueProblem(d)) {
        return *std::move(problem);
    }
    if (std::optional<CommandLine> problem = ReadNumbers(d)) {
        return *std::move(problem);
    }
    if (std::optional<CommandLine> problem = CombinationProblem(d)) {
        return *std::move(problem);
    }

    CommandLine line;
    line.action = CommandLine::Action::Run;
    line.run = d.run;
    // Passed on as typed: whether it names a scene or gives a build index is not decided here, and
    // it is empty when --scene was left out.
    line.sceneText = d.sceneText;
    return line;
}
