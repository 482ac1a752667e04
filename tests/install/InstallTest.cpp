// The game as a player's machine gets it: an install tree that holds what the desktop needs and
// runs on its own, and metadata that the freedesktop.org validators accept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "install/ToolRun.h"
#include "engine/prefs/PrefsTestFolder.h"

namespace {
const std::string AppId = HOMESTEAD_APP_ID;
const std::string BuildDir = HOMESTEAD_BUILD_DIR;
const std::string SourceDir = HOMESTEAD_SOURCE_DIR;
const std::string BinDir = HOMESTEAD_INSTALL_BINDIR;  // bin from source, games in the Debian package
// Like BinDir, relative to the install prefix: the tests append both to the staged usr folder.
const std::string DocDir = HOMESTEAD_INSTALL_DOCDIR;

std::string SkipMessage(const std::string& tool) {
    return tool + " is not installed, so this check is skipped (tools/install-deps.sh installs it)";
}

// Every word of `text` that looks like a long option, such as "--max-seconds".
std::set<std::string> LongOptions(const std::string& text) {
    std::set<std::string> found;
    for (size_t at = text.find("--"); at != std::string::npos;) {
        const size_t name = at + 2;
        // A letter must follow the two hyphens, so a ruled line of hyphens or a lone "--" is no
        // option.
        if (name < text.size() && text[name] >= 'a' && text[name] <= 'z') {
            // find_first_not_of gives npos when the option runs to the end of the text; min turns
            // that into the text's length. "[--max-seconds N]" yields "--max-seconds".
            const size_t end = std::min(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-", name), text.size());
            found.insert(text.substr(at, end - at));
            at = text.find("--", end);
        } else {
            // Moves on by one character only, so that in "---max" the second hyphen gets its turn
            // as a start and "--max" is found.
            at = text.find("--", at + 1);
        }
    }
    return found;
}

// How roff spells `word`: every hyphen escaped, as the man page writes options and commands.
std::string InRoff(const std::string& word) {
    std::string out;
    for (const char c : word) {
        // "--prefs" becomes "\-\-prefs".
        out += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return out;
}

// Every path under docs/ that `text` names, such as "docs/INPUT_SCRIPT.md".
std::set<std::string> DocPaths(const std::string& text) {
    // Plain ranges instead of std::isalnum, which is undefined for negative char values such as
    // the bytes of UTF-8 text may be.
    const auto isAlnum = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    std::set<std::string> found;
    for (size_t at = text.find("docs/"); at != std::string::npos;) {
        // Five is the length of "docs/"; the scan starts behind it.
        size_t end = at + 5;
        while (end < text.size() && (isAlnum(text[end]) || std::string_view("_/.-").find(text[end]) != std::string_view::npos)) {
            ++end;
        }
        // The path ends at its last letter or digit: a full stop or a slash after it is the text's.
        size_t last = end;
        // Walks back over trailing punctuation but never into "docs/" itself. "docs/levels/."
        // gives "docs/levels", while "docs/..." shrinks to nothing and is not recorded.
        while (last > at + 5 && !isAlnum(text[last - 1])) {
            --last;
        }
        if (last > at + 5) {
            found.insert(text.substr(at, last - at));
            at = text.find("docs/", last);
        } else {
            at = text.find("docs/", at + 1);
        }
    }
    return found;
}

// The first "N.N.N" in the line.
std::string TrimmedVersion(const std::string& versionLine) {
    // Index just past the run of digits starting at `at`, or `at` itself when there is none, so
    // comparing the result with the start tells whether a number is there.
    const auto digitsFrom = [&](size_t at) {
        size_t end = at;
        while (end < versionLine.size() && versionLine[end] >= '0' && versionLine[end] <= '9') {
            ++end;
        }
        return end;
    };
    // Tries each position as the start of the first number. In "Tool 1.12.3" it succeeds at 5,
    // where the end moves from 6 to 9 to 11 and "1.12.3" is returned. Text after the third number
    // is dropped, and a line with only "1.2" gives an empty string.
    for (size_t at = 0; at < versionLine.size(); ++at) {
        size_t end = digitsFrom(at);
        bool whole = end > at;
        for (int part = 0; whole && part < 2; ++part) {
            // The bounds test comes first, since `end` may already equal the line's length.
            whole = end < versionLine.size() && versionLine[end] == '.' && digitsFrom(end + 1) > end + 1;
            if (whole) {
                end = digitsFrom(end + 1);
            }
        }
        if (whole) {
            return versionLine.substr(at, end - at);
        }
    }
    return std::string();
}
}  // namespace

TEST(InstallTree, HoldsTheDesktopFilesAndItsBinaryPlaysFromAnotherFolder) {
    PrefsTestFolder scratch;
    const std::string dest = scratch.Path("dest");
    // DESTDIR is put in front of the prefix, so the files land in dest/usr inside the scratch
    // folder and the machine's own /usr is left alone.
    const ToolResult install = RunTool(scratch, {HOMESTEAD_CMAKE, "--install", BuildDir, "--prefix", "/usr"},
                                       scratch.Root(), {"DESTDIR=" + dest});
    // Asserted, since everything after it would only repeat the same failure.
    ASSERT_EQ(install.status, 0) << install.output;

    const std::string usr = dest + "/usr";
    std::vector<std::string> expected = {
        BinDir + "/homestead",
        "share/applications/" + AppId + ".desktop",
        "share/icons/hicolor/scalable/apps/" + AppId + ".svg",
        "share/metainfo/" + AppId + ".metainfo.xml",
        "share/man/man6/homestead.6",
        DocDir + "/LICENSE",
        DocDir + "/README.md",
    };
    for (const char* size : {"48x48", "128x128", "256x256", "512x512"}) {
        expected.push_back(std::string("share/icons/hicolor/") + size + "/apps/" + AppId + ".png");
    }
    for (const std::string& file : expected) {
        EXPECT_TRUE(std::filesystem::is_regular_file(usr + "/" + file)) << file << " is missing from the install";
    }

    // Run from a folder that has nothing of the source or build tree in it.
    std::filesystem::create_directories(scratch.Path("elsewhere"));
    // HOME, XDG_DATA_HOME and the save file all point into the scratch folder, so the outcome does
    // not hang on what the player running the tests has stored.
    const ToolResult play = RunTool(scratch,
                                    {usr + "/" + BinDir + "/homestead", "--headless", "--autoplay", "--levels", "1", "--prefs",
                                     scratch.Path("save.json")},
                                    scratch.Path("elsewhere"),
                                    {"HOME=" + scratch.Path("home"), "XDG_DATA_HOME=" + scratch.Path("xdg")});
    EXPECT_EQ(play.status, 0) << play.output;
    // An exit status of 0 alone would not show that a level was played, so the output must report
    // level 1 too.
    EXPECT_NE(play.output.find("level 1: "), std::string::npos) << play.output;
}

TEST(InstallTree, HoldsEveryDocTheReadmeAndTheHelpPointAt) {
    PrefsTestFolder scratch;
    const std::string dest = scratch.Path("dest");
    const ToolResult install = RunTool(scratch, {HOMESTEAD_CMAKE, "--install", BuildDir, "--prefix", "/usr"},
                                       scratch.Root(), {"DESTDIR=" + dest});
    ASSERT_EQ(install.status, 0) << install.output;

    // The installed README sits in the doc folder, so its relative pointers resolve from there.
    const std::string help = RunTool(scratch, {HOMESTEAD_BINARY, "--help"}, scratch.Root()).output;
    // The line break keeps a path at the very end of the README from running into the first word
    // of the help.
    const std::set<std::string> pointers = DocPaths(ReadWholeFile(SourceDir + "/README.md") + "\n" + help);
    // With no pointers found the loop below would pass without checking anything, so a minimum is
    // required first.
    EXPECT_GE(pointers.size(), 5u);
    EXPECT_TRUE(DocPaths(help).count("docs/COMMAND_LINE.md")) << help;
    for (const std::string& path : pointers) {
        // Each pointer keeps its "docs/" part, so docs/COMMAND_LINE.md is looked for in a docs
        // folder inside DocDir. is_regular_file also turns down a pointer to a bare folder.
        EXPECT_TRUE(std::filesystem::is_regular_file(dest + "/usr/" + DocDir + "/" + path))
            << path << " is named by the README or --help but not installed beside the README";
    }
}

TEST(DesktopEntry, HasKeywordsASoftwareCentreSearchesBy) {
    const std::string entry = ReadWholeFile(SourceDir + "/data/" + AppId + ".desktop");
    const size_t at = entry.find("\nKeywords=");
    // A missing key passes npos on to `end`, so the one assert below covers both a missing key and
    // a line without an end. The search starts at + 1 to step over the line break that the match
    // itself begins with.
    const size_t end = at == std::string::npos ? at : entry.find('\n', at + 1);
    ASSERT_NE(end, std::string::npos) << entry;
    // Ten is the length of the searched text: the line break, "Keywords" and the equals sign.
    const std::string keywords = entry.substr(at + 10, end - at - 10);
    // Each keyword in a desktop entry's list ends with a semicolon, so "a;b;c;" counts as three.
    EXPECT_GE(std::count(keywords.begin(), keywords.end(), ';'), 3) << keywords;
}

TEST(DesktopEntry, PassesDesktopFileValidate) {
    if (!OnPath("desktop-file-validate")) {
        GTEST_SKIP() << SkipMessage("desktop-file-validate");
    }
    PrefsTestFolder scratch;
    const ToolResult check =
        RunTool(scratch, {"desktop-file-validate", SourceDir + "/data/" + AppId + ".desktop"}, scratch.Root());
    EXPECT_EQ(check.status, 0) << check.output;
    // Any printed remark fails the test too, even when the exit status is 0.
    EXPECT_EQ(check.output, "");
}

TEST(Metainfo, PassesAppstreamValidateAndNamesTheVersionTheBinaryPrints) {
    PrefsTestFolder scratch;
    const std::string metainfo = BuildDir + "/data/" + AppId + ".metainfo.xml";
    const ToolResult version = RunTool(scratch, {HOMESTEAD_BINARY, "--version"}, scratch.Root());
    ASSERT_EQ(version.status, 0);
    const std::string number = TrimmedVersion(version.output);
    ASSERT_FALSE(number.empty()) << version.output;
    // The closing quote is part of the search, so 1.2.3 is not taken for found in a release
    // 1.2.30.
    EXPECT_NE(ReadWholeFile(metainfo).find("<release version=\"" + number + "\""), std::string::npos)
        << "the metainfo's newest release is not " << number;

    // A screenshot address names a picture of this tree's docs/screenshots/, where the published
    // copy of the tree has it; none at all until there is a host.
    const std::string text = ReadWholeFile(metainfo);
    for (size_t open = text.find("<image>"); open != std::string::npos; open = text.find("<image>", open + 1)) {
        // Seven is the length of the opening tag, which puts `start` on the first character of the
        // address.
        const size_t start = open + 7;
        const size_t close = text.find('<', start);
        // The next "<" has to open the closing tag, eight characters long; an element that is cut
        // off or holds other markup is passed over.
        if (close == std::string::npos || text.compare(close, 8, "</image>") != 0) {
            continue;
        }
        const std::string address = text.substr(start, close - start);
        const size_t at = address.find("/docs/screenshots/");
        ASSERT_NE(at, std::string::npos) << address << " is no picture of this tree";
        // `at` points to the slash before docs, so the rest of the address can be appended to
        // SourceDir as it is.
        EXPECT_TRUE(std::filesystem::is_regular_file(SourceDir + address.substr(at))) << address;
    }

    // The skip comes after the checks that need no outside tool, so version and screenshots are
    // still checked where appstreamcli is absent.
    if (!OnPath("appstreamcli")) {
        GTEST_SKIP() << SkipMessage("appstreamcli");
    }
    const ToolResult check = RunTool(scratch, {"appstreamcli", "validate", "--no-net", metainfo}, scratch.Root());
    EXPECT_EQ(check.status, 0) << check.output;
}

TEST(ManPage, NamesEveryOptionAndStoreCommandTheBinaryLists) {
    PrefsTestFolder scratch;
    const std::string page = ReadWholeFile(BuildDir + "/data/homestead.6");
    // Stops here on an empty page, which would otherwise be reported once for each option.
    ASSERT_FALSE(page.empty());

    const ToolResult help = RunTool(scratch, {HOMESTEAD_BINARY, "--help"}, scratch.Root());
    ASSERT_EQ(help.status, 0);
    const std::set<std::string> options = LongOptions(help.output);
    // A floor on the count, so that help text the scan finds nothing in cannot pass as a fully
    // documented one.
    EXPECT_GE(options.size(), 10u) << help.output;
    for (const std::string& option : options) {
        EXPECT_NE(page.find(InRoff(option)), std::string::npos) << "the man page does not mention " << option;
    }

    const ToolResult commands = RunTool(scratch, {HOMESTEAD_BINARY, "prefs", "help"}, scratch.Root());
    // The commands are the lines indented by two spaces, each starting with its name.
    int listed = 0;
    std::istringstream lines(commands.output);
    for (std::string line; std::getline(lines, line);) {
        // The length is tested before line[2] is read. A third space means a deeper indent, such
        // as a continued description, and not a command.
        if (line.rfind("  ", 0) != 0 || line.size() < 3 || line[2] == ' ') {
            continue;
        }
        ++listed;
        // For "  get KEY" the next space is at 5, so three characters are taken: "get". With no
        // space after the name the length becomes huge and substr stops at the end of the line.
        const std::string command = line.substr(2, line.find(' ', 2) - 2);
        // The page may set a command in bold alone with .B, or with .BI when an argument in
        // italics follows; either form counts as listed.
        const bool named = page.find("\n.B " + InRoff(command)) != std::string::npos ||
                           page.find("\n.BI " + InRoff(command) + " ") != std::string::npos;
        EXPECT_TRUE(named) << "the man page does not list " << command;
    }
    EXPECT_GE(listed, 10) << commands.output;

    const std::string number = TrimmedVersion(RunTool(scratch, {HOMESTEAD_BINARY, "--version"}, scratch.Root()).output);
    EXPECT_NE(page.find("Homestead Arcade " + number), std::string::npos);
}

TEST(Uninstall, RemovesTheFilesAndOnlyTheFoldersTheInstallMadeOnceEmpty) {
    PrefsTestFolder scratch;
    namespace fs = std::filesystem;
    const std::string build = scratch.Path("build");
    const std::string dest = scratch.Path("dest");
    // "share" was there before the install; "share/game" and "share/game/docs" the install made,
    // and someone has since put a file of their own in "share/game/docs/notes".
    for (const std::string& folder : {build, dest + "/share/game/docs/notes", dest + "/share/game/art"}) {
        // create_directories also makes the parents, so share and share/game come into being here
        // too.
        fs::create_directories(folder);
    }
    WriteWholeFile(dest + "/share/theirs.txt", "");
    WriteWholeFile(dest + "/share/game/docs/notes/mine.txt", "");
    WriteWholeFile(dest + "/share/game/art/icon.png", "");
    WriteWholeFile(dest + "/share/game/docs/README", "");
    // Only the icon and the README are listed as installed; theirs.txt and mine.txt are not, and
    // must survive.
    WriteWholeFile(build + "/install_manifest.txt",
                   dest + "/share/game/art/icon.png\n" + dest + "/share/game/docs/README\n");
    // Lists the folders the install made, parents first and without share. Once its icon is gone,
    // art is empty and must be removed; notes still holds mine.txt, so notes, docs and game have
    // to stay although they are listed.
    WriteWholeFile(build + "/install_folders.txt", dest + "/share/game\n" + dest + "/share/game/art\n" + dest +
                                                        "/share/game/docs\n" + dest + "/share/game/docs/notes\n");

    const ToolResult run =
        RunTool(scratch, {SourceDir + "/tools/install-tree.sh", "uninstall", build}, scratch.Root());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(fs::exists(dest + "/share/game/art"));
    EXPECT_FALSE(fs::exists(dest + "/share/game/docs/README"));
    EXPECT_TRUE(fs::exists(dest + "/share/game/docs/notes/mine.txt")) << "a file the install did not put down";
    EXPECT_TRUE(fs::is_directory(dest + "/share")) << "a folder that was there before the install";
    EXPECT_TRUE(fs::exists(dest + "/share/theirs.txt"));
    // The manifest must go as well; the run after this, on the same build folder, has to end with
    // status 1.
    EXPECT_FALSE(fs::exists(build + "/install_manifest.txt"));

    // Once it has been undone, there is nothing left to undo.
    EXPECT_EQ(RunTool(scratch, {SourceDir + "/tools/install-tree.sh", "uninstall", build}, scratch.Root()).status, 1);
}
