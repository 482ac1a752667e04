/*
 * Checks where the preferences file is placed and how the folder part is cut from a path. The
 * location depends on XDG_DATA_HOME and HOME, so the tests set both through a scope guard that
 * puts the old values back, and later tests in the process see the environment unchanged.
 */
#include "engine/prefs/PrefsPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {
// Sets or unsets an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string at once, because the pointer from getenv may no longer be valid
            // after setenv.
            previous = old;
        }
        Apply(value);
    }
    ~ScopedEnv() { Apply(previous); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    const char* name;
    // Empty optional means the variable was not set, so the destructor unsets it instead of
    // leaving an empty value.
    std::optional<std::string> previous;
};
}  // namespace

TEST(PrefsPath, FollowsTheXdgDataHomeRules) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"/data/alice", "/data/alice/homestead/prefs.json"},
        {"", "/home/alice/.local/share/homestead/prefs.json"},
        {std::nullopt, "/home/alice/.local/share/homestead/prefs.json"},
        {"relative/dir", "/home/alice/.local/share/homestead/prefs.json"},
    };
    const ScopedEnv home("HOME", "/home/alice");
    for (const Case& c : cases) {
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DefaultPrefsPath(), c.expected) << "XDG_DATA_HOME=" << c.xdg.value_or("(unset)");
    }
}

TEST(PrefsPath, FolderOfAPath) {
    EXPECT_EQ(FolderOf("/a/b/prefs.json"), "/a/b");
    EXPECT_EQ(FolderOf("prefs.json"), ".");
    EXPECT_EQ(FolderOf("/prefs.json"), "/");
}
