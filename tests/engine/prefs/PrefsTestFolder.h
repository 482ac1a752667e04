#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

// A fresh folder under the system temp folder, removed with everything in it afterwards.
class PrefsTestFolder {
public:
    PrefsTestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "homestead-prefs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            root = pattern;
        }
    }
    ~PrefsTestFolder() {
        std::error_code ignored;
        // Tests may leave read-only folders behind; make them removable first.
        for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->is_directory(ignored)) {
                ::chmod(it->path().c_str(), 0700);
            }
        }
        ::chmod(root.c_str(), 0700);
        std::filesystem::remove_all(root, ignored);
    }
    PrefsTestFolder(const PrefsTestFolder&) = delete;
    PrefsTestFolder& operator=(const PrefsTestFolder&) = delete;

    const std::string& Root() const { return root; }
    std::string Path(const std::string& name) const { return root + "/" + name; }

    // Names directly inside `folder` (default: the root).
    std::set<std::string> Names(const std::string& folder = {}) const {
        std::set<std::string> names;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? root : folder, ignored)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

private:
    std::string root;
};

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// What a save path can wrongly name instead of a file (a folder, a FIFO, a device, a link to one of
// them), how to make it at a path, and the reason the store's path check gives for refusing it.
struct NotASaveFile {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* problem;
};

inline std::vector<NotASaveFile> NotASaveFiles() {
    const auto folderWithAFile = [](const std::string& p) {
        std::filesystem::create_directory(p);
        WriteWholeFile(p + "/inside", "x");
    };
    return {
        {"folder", folderWithAFile, "it is a folder"},
        {"FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, "it is not a regular file"},
        {"link to a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/null", p); },
         "it is not a regular file"},
        {"link to a folder",
         [folderWithAFile](const std::string& p) {
             folderWithAFile(p + "-target");
             std::filesystem::create_symlink(p + "-target", p);
         },
         "it is a folder"},
        {"link to a FIFO",
         [](const std::string& p) {
             ::mkfifo((p + "-target").c_str(), 0600);
             std::filesystem::create_symlink(p + "-target", p);
         },
         "it is not a regular file"},
    };
}
