/*
 * Builds the default save path and creates the folders that lead to a save. The home folder comes
 * from the environment, then from the password database; when neither gives one, an empty string
 * passes up through each path function. Folder creation climbs with FolderOf until it meets an
 * existing folder, then makes the missing ones on the way back.
 */
#include "engine/prefs/PrefsPath.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string HomeFolder() {
    std::string home = EnvOrEmpty("HOME");
    // An empty HOME counts as unset; otherwise the save path would start at the root.
    if (!home.empty()) {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return {};
}
}  // namespace

std::string DefaultDataFolder() {
    // The XDG rules say a relative value is invalid and must be ignored: it would make the save
    // file depend on the folder the game was started from.
    const std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') {
        return xdg + "/homestead";
    }
    const std::string home = HomeFolder();
    if (home.empty()) {
        return {};
    }
    return home + "/.local/share/homestead";
}

std::string DefaultPrefsPath() {
    const std::string folder = DefaultDataFolder();
    return folder.empty() ? std::string() : folder + "/prefs.json";
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // For "/prefs.json" the slash is at 0, and the substr below would give an empty name instead
    // of the root.
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

std::string CreatePrivateFolders(const std::string& folder) {
    if (folder.empty() || folder == "." || folder == "/") {
        return {};
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? std::string() : folder + " is not a folder";
    }
    // Parents come first, because mkdir makes one level only.
    const std::string parentError = CreatePrivateFolders(FolderOf(folder));
    if (!parentError.empty()) {
        return parentError;
    }
    // EEXIST is no error: another process may have made the folder since the stat above.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return "cannot create folder " + folder + ": " + std::strerror(errno);
    }
    return {};
}
