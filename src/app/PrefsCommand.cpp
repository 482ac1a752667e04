/*
 * Runs one command against the preferences store from the shell. The words are first turned into
 * an Invocation, which holds either a function to run or a usage error, so that parsing is
 * finished before the disk is touched. The path is then settled and checked, the store is opened
 * with the access the command needs, and the function runs on it. Whether the store is saved is
 * asked last and can overrule the command's own status. Plain commands come from a table here, the
 * developer resets from a list shared with the game.
 */
#include "app/PrefsCommand.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "game/levelflow/StoreCommands.h"
#include "app/PrefsPathCheck.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/prefs/PrefsJson.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/text/ParseNumber.h"

namespace {
// Contract: docs/CONTRACT.md (exit statuses).
constexpr int ExitOk = 0;
// Used when the request was well formed but did not succeed: the key is absent, the store is in
// use, or the change could not be saved.
constexpr int ExitFailed = 1;
// Covers bad words, and also a path or a store that cannot be used.
constexpr int ExitUsage = 2;

const char* const Usage =
    "usage: homestead [--prefs FILE] prefs COMMAND\n"
    "  show                  every key with its type and value, one per line, sorted\n"
    "  get KEY               the value stored under KEY (exit 1 when absent)\n"
    "  set-int KEY V         store the 32-bit integer V under KEY\n"
    "  set-float KEY V       store the 32-bit float V under KEY\n"
    "  delete KEY            remove KEY\n"
    "  reset-all             remove every key\n"
    "  reset-everything      the six developer resets below, in this order\n"
    "  reset-player-power    remove Power and PowerCost\n"
    "  reset-enemy-power     remove EnemyPower\n"
    "  delete-tree-hp        remove TreeHp\n"
    "  reset-money           store the integer 0 under Money\n"
    "  reset-level           remove currentLevel\n"
    "  reset-upgrades        remove Bonus, BonusCost and PowerCost\n";

// The whole text has to be one finite number; empty text or trailing characters give no value.
std::optional<float> ParseFloat(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars reports the same error for too large and too small and leaves value untouched, so
    // the two cases have to be told apart here.
    if (!text.empty() && ec == std::errc::result_out_of_range && ptr == end) {
        // Too close to 0 for a float (1e-50) is a number all the same: it is stored as what it
        // rounds to. Only a number too large for a float is refused.
        const float rounded = std::strtof(text.c_str(), nullptr);
        // strtof turns 1e-50 into 0 and 1e50 into infinity, so any bound between the tiny and the
        // huge results separates them; 1 serves.
        if (std::fabs(rounded) < 1.0f) {
            return rounded;
        }
        return std::nullopt;
    }
    // from_chars also reads "inf" and "nan" without an error, which is why isfinite is asked.
    // "1.5x" fails because ptr stops before the end.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Keys may hold control characters; `show` must still print one key per line.
std::string PrintableKey(const std::string& key) {
    std::string out;
    for (const char c : key) {
        // Where char is signed, the bytes of non-ASCII UTF-8 text are negative and would pass for
        // control characters below. As unsigned they are 0x80 or more and go out unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\') {
            // Doubling the backslash keeps a key holding a real line break apart from one holding
            // a backslash followed by n.
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (u < 0x20 || u == 0x7f) {
            char buf[8];
            // Byte 0x1b becomes the four characters \x1b, which with the closing zero fit the
            // buffer.
            std::snprintf(buf, sizeof(buf), "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

std::string ValueText(const PrefValue& value) {
    return value.type == PrefType::Int ? Str(value.intValue) : Str(value.floatValue);
}

// A checked command line, ready to run against the store.
struct Invocation {
    std::function<int(PrefsStore&, std::ostream&, std::ostream&)> run;
    std::string error;  // usage problem; run is empty then
    bool readOnly = false;  // only looks: never moves, makes or writes anything
};

// Leaves run empty, and that is how RunPrefsCommand recognises a usage error. An empty command is
// left out of the message.
Invocation Fail(const std::string& command, const std::string& problem) {
    Invocation invocation;
    invocation.error = "homestead prefs" + (command.empty() ? std::string() : " " + command) + ": " + problem;
    return invocation;
}

// The command's operands: how many it takes (NAMES, for the message) and a key fit to store.
std::optional<Invocation> OperandProblem(const std::vector<std::string>& args, size_t operands, const char* names) {
    const std::string& command = args[0];
    // args[0] is the command itself, hence the + 1: set-int takes two operands, so three words.
    // With the key alone it reports "missing KEY V".
    if (args.size() < operands + 1) {
        return Fail(command, std::string("missing ") + names);
    }
    if (args.size() > operands + 1) {
        return Fail(command, operands == 0 ? std::string("too many arguments, it takes none")
                                           : std::string("too many arguments, expected ") + names);
    }
    // In the table, a command that takes operands has KEY as its first. The counts are checked
    // above, so args[1] exists by now.
    if (operands > 0 && !IsStorableKey(args[1])) {
        return Fail(command, "KEY is not valid UTF-8");
    }
    return std::nullopt;
}

// Each command below is handed words whose count and key are already checked.
Invocation ShowCommand(const std::vector<std::string>&) {
    Invocation invocation;
    invocation.readOnly = true;
    invocation.run = [](PrefsStore& store, std::ostream& out, std::ostream&) {
        for (const PrefEntry& entry : store.Entries()) {
            out << PrintableKey(entry.key) << ' ' << PrefTypeName(entry.value.type) << ' ' << ValueText(entry.value)
                << '\n';
        }
        return ExitOk;
    };
    return invocation;
}

Invocation GetCommand(const std::vector<std::string>& args) {
    Invocation invocation;
    invocation.readOnly = true;
    // The key is copied into the function, so the Invocation does not depend on args staying
    // alive.
    invocation.run = [key = args[1]](PrefsStore& store, std::ostream& out, std::ostream& err) {
        const auto value = store.Find(key);
        if (!value) {
            // The key is escaped as in show, so a line break inside it cannot split the message.
            err << "homestead prefs get: no key \"" << PrintableKey(key) << "\" in " << OneLine(store.Path()) << '\n';
            return ExitFailed;
        }
        out << ValueText(*value) << '\n';
        return ExitOk;
    };
    return invocation;
}

Invocation SetIntCommand(const std::vector<std::string>& args) {
    const std::string& command = args[0];
    Invocation invocation;
    // The number is parsed while the command is being checked, not when it runs, so a bad one is
    // refused before the store is opened.
    const auto value = ParseNumber<int>(args[2]);
    if (!value) {
        return Fail(command, "\"" + args[2] + "\" is not a 32-bit integer");
    }
    invocation.run = [key = args[1], v = *value](PrefsStore& store, std::ostream&, std::ostream&) {
        store.SetInt(key, v);
        return ExitOk;
    };
    return invocation;
}

Invocation SetFloatCommand(const std::vector<std::string>& args) {
    const std::string& command = args[0];
    Invocation invocation;
    // The text is turned into a float here, and the function carries only the finished value.
    const auto value = ParseFloat(args[2]);
    if (!value) {
        return Fail(command, "\"" + args[2] + "\" is not a finite 32-bit float");
    }
    invocation.run = [key = args[1], v = *value](PrefsStore& store, std::ostream&, std::ostream&) {
        store.SetFloat(key, v);
        return ExitOk;
    };
    return invocation;
}

Invocation DeleteCommand(const std::vector<std::string>& args) {
    Invocation invocation;
    invocation.run = [key = args[1]](PrefsStore& store, std::ostream&, std::ostream&) {
        // Unlike get, this does not look whether KEY is there; the command itself reports success
        // either way.
        store.DeleteKey(key);
        return ExitOk;
    };
    return invocation;
}

Invocation ResetAllCommand(const std::vector<std::string>&) {
    Invocation invocation;
    invocation.run = [](PrefsStore& store, std::ostream&, std::ostream&) {
        store.DeleteAll();
        return ExitOk;
    };
    return invocation;
}

// Ties a command's name to its operand count and to the function that builds its Invocation. That
// function indexes args without checking, so the count has to cover the highest index it reads:
// set-float reads args[2] and therefore declares 2.
struct CommandDef {
    const char* name;
    size_t operands;
    const char* operandNames;  // as the usage message names them
    Invocation (*make)(const std::vector<std::string>& args);
};

constexpr CommandDef Commands[] = {
    {"show", 0, "", ShowCommand},
    {"get", 1, "KEY", GetCommand},
    {"set-int", 2, "KEY V", SetIntCommand},
    {"set-float", 2, "KEY V", SetFloatCommand},
    {"delete", 1, "KEY", DeleteCommand},
    {"reset-all", 0, "", ResetAllCommand},
};

// The developer resets are the debug tools' own commands, with their warnings.
std::optional<Invocation> DeveloperReset(const std::vector<std::string>& args) {
    for (const StoreCommands::StoreCommand& reset : StoreCommands::AllCommands()) {
        if (args[0] == reset.commandName) {
            if (auto bad = OperandProblem(args, 0, "")) {
                return *bad;
            }
            Invocation invocation;
            // The reset's function is copied into the lambda, so it stays valid after the loop's
            // reference is gone.
            invocation.run = [run = reset.run](PrefsStore& store, std::ostream&, std::ostream&) {
                run(store);
                return ExitOk;
            };
            return invocation;
        }
    }
    return std::nullopt;
}

Invocation Check(const std::vector<std::string>& args) {
    if (args.empty()) {
        return Fail("", "missing command");
    }
    const std::string& command = args[0];
    // The table is searched before the developer resets, so a name present in both would mean the
    // table's command.
    for (const CommandDef& def : Commands) {
        if (command == def.name) {
            if (auto bad = OperandProblem(args, def.operands, def.operandNames)) {
                return *bad;
            }
            return def.make(args);
        }
    }
    if (std::optional<Invocation> reset = DeveloperReset(args)) {
        return *std::move(reset);
    }
    return Fail("", "unknown command \"" + command + "\"");
}
}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, const std::string& prefsPath, std::ostream& out,
                    std::ostream& err, const std::function<std::string()>& onceLocked) {
    // Help is answered before any checking, and only when it stands alone; it needs neither a
    // valid path nor a store.
    if (args.size() == 1 && (args[0] == "help" || args[0] == "--help" || args[0] == "-h")) {
        out << Usage;
        return ExitOk;
    }
    // Everything is checked before the store is opened, so a mistyped command changes nothing.
    const Invocation invocation = Check(args);
    // An empty function marks a usage error. The problem goes first, on one line, followed by the
    // full usage text.
    if (!invocation.run) {
        err << OneLine(invocation.error) << '\n' << Usage;
        return ExitUsage;
    }
    // A path given by the caller wins over the default location, and an empty result means that
    // neither is available.
    const std::string path = prefsPath.empty() ? DefaultPrefsPath() : prefsPath;
    if (path.empty()) {
        err << "homestead prefs: no preferences file: HOME is not set; pass --prefs FILE\n";
        return ExitUsage;
    }
    // The game's own check: only a regular file is ever opened, and what is not one is left
    // exactly as it is (a folder named by mistake must never be moved aside as a bad save).
    const PrefsAccess access = invocation.readOnly ? PrefsAccess::ReadOnly : PrefsAccess::ReadWrite;
    // The same access value is used for this check and for the opening below, so a command that
    // only reads is judged by what reading needs.
    if (const std::string problem = PrefsPathProblem(path, access); !problem.empty()) {
        err << "homestead prefs: " << OneLine("preferences store " + path + " is not usable: " + problem) << '\n';
        return ExitUsage;
    }
    PrefsOpenResult opened = PrefsStore::Open(path, access, onceLocked);
    if (!opened.store) {
        err << "homestead prefs: " << OneLine(opened.error) << '\n';
        // A store in use gives 1, since the command itself was fine; other failures to open give
        // 2.
        return opened.status == PrefsOpenStatus::InUse ? ExitFailed : ExitUsage;
    }
    const int status = invocation.run(*opened.store, out, err);
    // Asked after the command has run, because setting or deleting returns ExitOk without looking
    // at the disk. A refused write thus ends in 1 even though the command reported 0.
    if (!opened.store->IsSaved()) {
        err << "homestead prefs: the change could not be saved to " << OneLine(path) << '\n';
        return ExitFailed;
    }
    return status;
}
