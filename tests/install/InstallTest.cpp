// The game as a player's machine gets it: an install tree that holds what the desktop needs and
// runs on its own, and metadata that the freedesktop.org validators accept.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "install/ToolRun.h"
#include "engine/prefs/PrefsTestFolder.h"

namespace {
const std::string AppId = HOMESTEAD_APP_ID;
const std::string BuildDir = HOMESTEAD_BUILD_DIR;
const std::string SourceDir = HOMESTEAD_SOURCE_DIR;

std::string SkipMessage(const std::string& tool) {
    return tool + " is not installed, so this check is skipped (tools/install-deps.sh installs it)";
}

// Every word of `text` that looks like a long option, such as "--max-seconds".
std::set<std::string> LongOptions(const std::string& text) {
    std::set<std::string> found;
    const std::regex option("--[a-z][a-z0-9-]*");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// How roff spells `word`: every hyphen escaped, as the man page writes options and commands.
std::string InRoff(const std::string& word) {
    std::string out;
    for (const char c : word) {
        out += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return out;
}

std::string TrimmedVersion(const std::string& versionLine) {
    std::smatch m;
    const std::regex version("([0-9]+\\.[0-9]+\\.[0-9]+)");
    return std::regex_search(versionLine, m, version) ? m[1].str() : std::string();
}
}  // namespace

TEST(InstallTree, HoldsTheDesktopFilesAndItsBinaryPlaysFromAnotherFolder) {
    PrefsTestFolder scratch;
    const std::string dest = scratch.Path("dest");
    const ToolResult install = RunTool(scratch, {HOMESTEAD_CMAKE, "--install", BuildDir, "--prefix", "/usr"},
                                       scratch.Root(), {"DESTDIR=" + dest});
    ASSERT_EQ(install.status, 0) << install.output;

    const std::string usr = dest + "/usr";
    std::vector<std::string> expected = {
        "bin/homestead",
        "share/applications/" + AppId + ".desktop",
        "share/icons/hicolor/scalable/apps/" + AppId + ".svg",
        "share/metainfo/" + AppId + ".metainfo.xml",
        "share/man/man6/homestead.6",
        "share/doc/homestead/LICENSE",
    };
    for (const char* size : {"48x48", "128x128", "256x256", "512x512"}) {
        expected.push_back(std::string("share/icons/hicolor/") + size + "/apps/" + AppId + ".png");
    }
    for (const std::string& file : expected) {
        EXPECT_TRUE(std::filesystem::is_regular_file(usr + "/" + file)) << file << " is missing from the install";
    }

    // Run from a folder that has nothing of the source or build tree in it.
    std::filesystem::create_directories(scratch.Path("elsewhere"));
    const ToolResult play = RunTool(scratch,
                                    {usr + "/bin/homestead", "--headless", "--autoplay", "--levels", "1", "--prefs",
                                     scratch.Path("save.json")},
                                    scratch.Path("elsewhere"),
                                    {"HOME=" + scratch.Path("home"), "XDG_DATA_HOME=" + scratch.Path("xdg")});
    EXPECT_EQ(play.status, 0) << play.output;
    EXPECT_NE(play.output.find("level 1: "), std::string::npos) << play.output;
}

TEST(DesktopEntry, PassesDesktopFileValidate) {
    if (!OnPath("desktop-file-validate")) {
        GTEST_SKIP() << SkipMessage("desktop-file-validate");
    }
    PrefsTestFolder scratch;
    const ToolResult check =
        RunTool(scratch, {"desktop-file-validate", SourceDir + "/data/" + AppId + ".desktop"}, scratch.Root());
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(check.output, "");
}

TEST(Metainfo, PassesAppstreamValidateAndNamesTheVersionTheBinaryPrints) {
    PrefsTestFolder scratch;
    const std::string metainfo = BuildDir + "/data/" + AppId + ".metainfo.xml";
    const ToolResult version = RunTool(scratch, {HOMESTEAD_BINARY, "--version"}, scratch.Root());
    ASSERT_EQ(version.status, 0);
    const std::string number = TrimmedVersion(version.output);
    ASSERT_FALSE(number.empty()) << version.output;
    EXPECT_NE(ReadWholeFile(metainfo).find("<release version=\"" + number + "\""), std::string::npos)
        << "the metainfo's newest release is not " << number;

    if (!OnPath("appstreamcli")) {
        GTEST_SKIP() << SkipMessage("appstreamcli");
    }
    const ToolResult check = RunTool(scratch, {"appstreamcli", "validate", "--no-net", metainfo}, scratch.Root());
    EXPECT_EQ(check.status, 0) << check.output;
}

TEST(ManPage, NamesEveryOptionAndStoreCommandTheBinaryLists) {
    PrefsTestFolder scratch;
    const std::string page = ReadWholeFile(BuildDir + "/data/homestead.6");
    ASSERT_FALSE(page.empty());

    const ToolResult help = RunTool(scratch, {HOMESTEAD_BINARY, "--help"}, scratch.Root());
    ASSERT_EQ(help.status, 0);
    const std::set<std::string> options = LongOptions(help.output);
    EXPECT_GE(options.size(), 10u) << help.output;
    for (const std::string& option : options) {
        EXPECT_NE(page.find(InRoff(option)), std::string::npos) << "the man page does not mention " << option;
    }

    const ToolResult commands = RunTool(scratch, {HOMESTEAD_BINARY, "prefs", "help"}, scratch.Root());
    // The commands are the lines indented by two spaces, each starting with its name.
    int listed = 0;
    std::istringstream lines(commands.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  ", 0) != 0 || line.size() < 3 || line[2] == ' ') {
            continue;
        }
        ++listed;
        const std::string command = line.substr(2, line.find(' ', 2) - 2);
        const bool named = page.find("\n.B " + InRoff(command)) != std::string::npos ||
                           page.find("\n.BI " + InRoff(command) + " ") != std::string::npos;
        EXPECT_TRUE(named) << "the man page does not list " << command;
    }
    EXPECT_GE(listed, 10) << commands.output;

    const std::string number = TrimmedVersion(RunTool(scratch, {HOMESTEAD_BINARY, "--version"}, scratch.Root()).output);
    EXPECT_NE(page.find("Homestead Arcade " + number), std::string::npos);
}
