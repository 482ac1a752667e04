/*
 * Gives a test its own temporary folder, with helpers to build paths in it, list it and read or
 * write whole files. The folder lives as long as the object, so paths taken from it are of no use
 * afterwards.
 */
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

// A fresh folder under the system temp folder, removed with everything in it afterwards.
class PrefsTestFolder {
public:
    PrefsTestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "homestead-prefs-XXXXXX").string();
        // mkdtemp replaces the X's in place, hence the writable buffer. On failure root stays
        // empty, which callers can check through Root().
        if (::mkdtemp(pattern.data()) != nullptr) {
            root = pattern;
        }
    }
    ~PrefsTestFolder() {
        std::error_code ignored;
        // Tests may leave read-only folders behind; make them removable first.
        for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            // The mode changes before the iterator advances, so a folder that was closed to
            // reading can be entered next.
            if (it->is_directory(ignored)) {
                ::chmod(it->path().c_str(), 0700);
            }
        }
        ::chmod(root.c_str(), 0700);
        std::filesystem::remove_all(root, ignored);
    }
    // A copy would delete the same folder a second time, while the other object still uses it.
    PrefsTestFolder(const PrefsTestFolder&) = delete;
    PrefsTestFolder& operator=(const PrefsTestFolder&) = delete;

    const std::string& Root() const { return root; }
    std::string Path(const std::string& name) const { return root + "/" + name; }

    // Names directly inside `folder` (default: the root).
    std::set<std::string> Names(const std::string& folder = {}) const {
        std::set<std::string> names;
        std::error_code ignored;
        // With the error code, a missing folder gives an empty set instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? root : folder, ignored)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

private:
    std::string root;
};

// A missing file reads as an empty string, just like an empty one.
inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}
