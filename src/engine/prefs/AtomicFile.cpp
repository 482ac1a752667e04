#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/UniqueFd.h"

namespace {
std::string Failure(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string WriteAndSync(const std::string& tmpPath, std::string_view content, UniqueFd* keep = nullptr) {
    // A leftover of a cut-off write goes first, and the new file is made, never opened: a name
    // left there as a hard link to some other file, or a link, must not be written through.
    // Removing the name leaves whatever it linked to as it was.
    const int removed = ::unlink(tmpPath.c_str()) == 0 ? 0 : errno;
    UniqueFd fd(::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.IsOpen()) {
        if (errno == EEXIST && removed != 0 && removed != ENOENT) {
            errno = removed;  // what stands there and would not go (a folder) says more
        }
        return Failure("cannot create", tmpPath);
    }
    if (!WriteAll(fd.Get(), content)) {
        return Failure("cannot write", tmpPath);
    }
    // Without this fsync, ext4 can commit the rename before the data: a crash then leaves a
    // zero-length save.
    if (::fsync(fd.Get()) != 0) {
        return Failure("cannot flush", tmpPath);
    }
    if (keep != nullptr) {
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
            return Failure("cannot lock", tmpPath);
        }
        *keep = std::move(fd);
        return {};
    }
    if (fd.Close() != 0) {
        return Failure("cannot close", tmpPath);
    }
    return {};
}
}  // namespace

std::string ReplaceFileAtomically(const std::string& path, const std::string& tmpPath, std::string_view content,
                                  UniqueFd* locked) {
    UniqueFd newFile;
    std::string error = WriteAndSync(tmpPath, content, locked != nullptr ? &newFile : nullptr);
    if (error.empty() && ::rename(tmpPath.c_str(), path.c_str()) != 0) {
        error = Failure("cannot replace", path);
    }
    if (!error.empty()) {
        const int saved = errno;
        ::unlink(tmpPath.c_str());
        errno = saved;
        return error;
    }
    if (locked != nullptr) {
        // Renamed already: the new file is the save, whatever the folder's flush says.
        *locked = std::move(newFile);
    }
    // The rename itself lives in the folder: until the folder is synced, a power cut can bring
    // the old file back.
    const std::string folder = FolderOf(path);
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.IsOpen()) {
        return Failure("cannot open folder", folder);
    }
    if (::fsync(dir.Get()) != 0 && errno != EINVAL) {
        return Failure("cannot flush folder", folder);
    }
    return {};
}

MoveAsideResult MoveAside(const std::string& path, const std::string& suffix) {
    MoveAsideResult result;
    std::string target = path + suffix;
    struct stat info {};
    for (int n = 2; ::lstat(target.c_str(), &info) == 0; ++n) {
        target = path + suffix + "-" + std::to_string(n);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        result.error = "cannot move " + path + " to " + target + ": " + std::strerror(errno);
        return result;
    }
    result.newPath = std::move(target);
    return result;
}

MoveAsideResult CopyAside(const std::string& path, const std::string& suffix, std::string_view content) {
    MoveAsideResult result;
    const std::string tmpPath = path + suffix + ".tmp";
    result.error = WriteAndSync(tmpPath, content);
    if (!result.error.empty()) {
        ::unlink(tmpPath.c_str());
        return result;
    }
    // link() never replaces a file: a name taken since is skipped, not overwritten.
    std::string target = path + suffix;
    int n = 2;
    while (::link(tmpPath.c_str(), target.c_str()) != 0) {
        if (errno != EEXIST) {
            result.error = Failure("cannot make", target);
            ::unlink(tmpPath.c_str());
            return result;
        }
        target = path + suffix + "-" + std::to_string(n++);
    }
    ::unlink(tmpPath.c_str());
    const std::string folder = FolderOf(path);
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.IsOpen()) {
        ::fsync(dir.Get());
    }
    result.newPath = std::move(target);
    return result;
}
