// What a user reads about exit statuses and the environment is the same in all three places it
// is written: the program's own --help, the README and the man page. The help text is read from
// the running binary, so whatever it says is what the other two must say.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "install/ToolRun.h"
#include "engine/prefs/PrefsTestFolder.h"

namespace {
// The paragraph of `text` that starts with the line starting `heading`, up to (not with) the next
// blank line; in --help, whose paragraphs go on by indenting, also the next line not indented.
enum class Layout { Help, Markdown };
std::string Paragraph(const std::string& text, const std::string& heading, Layout layout) {
    std::istringstream lines(text);
    std::string out;
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (!inside) {
            inside = line.rfind(heading, 0) == 0;
        } else if (line.empty() || (layout == Layout::Help && line[0] != ' ')) {
            break;
        }
        if (inside) {
            out += line + "\n";
        }
    }
    return out;
}

// The man page's section `name`: from its .SH line to the next one.
std::string ManSection(const std::string& page, const std::string& name) {
    const size_t start = page.find("\n.SH " + name + "\n");
    if (start == std::string::npos) {
        return "";
    }
    const size_t end = page.find("\n.SH ", start + 1);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::set<std::string> Matches(const std::string& text, const std::regex& pattern, int group = 0) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        found.insert((*it)[group].str());
    }
    return found;
}

// The game's own variables and the XDG ones it follows.
std::set<std::string> Variables(const std::string& text) {
    return Matches(text, std::regex("\\b(HOMESTEAD|XDG)_[A-Z0-9_]*[A-Z0-9]\\b"));
}

std::string Joined(const std::set<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
        out += (out.empty() ? "" : " ") + w;
    }
    return out;
}

struct ThreeTexts {
    std::string help;
    std::string readme;
    std::string page;
};

ThreeTexts Read() {
    PrefsTestFolder scratch;
    ThreeTexts t;
    const ToolResult help = RunTool(scratch, {HOMESTEAD_BINARY, "--help"}, scratch.Root());
    EXPECT_EQ(help.status, 0);
    t.help = help.output;
    t.readme = ReadWholeFile(std::string(HOMESTEAD_SOURCE_DIR) + "/README.md");
    t.page = ReadWholeFile(std::string(HOMESTEAD_BUILD_DIR) + "/data/homestead.6");
    return t;
}
}  // namespace

TEST(UserDocs, ListTheSameExitStatuses) {
    const ThreeTexts t = Read();
    // "Exit status: 0 done, 1 ..., 2 ...": each status a number after the colon or a comma.
    const std::regex listed("(^|[:,]\\s*)([0-9]+) ");
    const std::set<std::string> help = Matches(Paragraph(t.help, "Exit status:", Layout::Help), listed, 2);
    const std::set<std::string> readme = Matches(Paragraph(t.readme, "Exit status:", Layout::Markdown), listed, 2);
    const std::set<std::string> page = Matches(ManSection(t.page, "EXIT STATUS"), std::regex("\n\\.B ([0-9]+)\n"), 1);
    ASSERT_GE(help.size(), 3u) << t.help;
    EXPECT_EQ(readme, help) << "README: " << Joined(readme) << "; --help: " << Joined(help);
    EXPECT_EQ(page, help) << "man page: " << Joined(page) << "; --help: " << Joined(help);
}

TEST(UserDocs, NameTheSameEnvironmentVariables) {
    const ThreeTexts t = Read();
    const std::set<std::string> help = Variables(Paragraph(t.help, "Environment:", Layout::Help));
    const std::set<std::string> readme = Variables(t.readme);
    const std::set<std::string> page = Variables(ManSection(t.page, "ENVIRONMENT"));
    ASSERT_GE(help.size(), 3u) << t.help;
    EXPECT_TRUE(help.count("XDG_DATA_HOME"));
    EXPECT_EQ(readme, help) << "README: " << Joined(readme) << "; --help: " << Joined(help);
    EXPECT_EQ(page, help) << "man page: " << Joined(page) << "; --help: " << Joined(help);
}
