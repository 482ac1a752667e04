#include "engine/device/DeviceId.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <optional>
#include <random>

#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/UniqueFd.h"

namespace {
constexpr size_t IdDigits = 32;

std::string& TestOverride() {
    static std::string id;
    return id;
}

bool IsWellFormed(const std::string& id) {
    if (id.size() != IdDigits) {
        return false;
    }
    for (const char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string Hex(const unsigned char* bytes, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0f];
    }
    return out;
}

// Longer than any id file the game writes ("<32 digits>\n"): more is someone else's file.
constexpr off_t MaxIdFileBytes = 64;

// What stands at the id's name. Only a regular file holding an id and nothing else is ours.
struct IdFile {
    bool missing = false;
    std::string id;       // set when the file is ours
    std::string notOurs;  // why it is not, when it exists
};

IdFile ReadIdFile(const std::string& path) {
    IdFile found;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        found.missing = errno == ENOENT || errno == ENOTDIR;
        found.notOurs = found.missing ? std::string() : std::string("cannot reach it: ") + std::strerror(errno);
        return found;
    }
    // Looked at before it is opened: opening a FIFO or a device can wait for ever or do things.
    if (!S_ISREG(info.st_mode) || info.st_size > MaxIdFileBytes) {
        found.notOurs = S_ISREG(info.st_mode) ? "a larger file of that name is there" : "it is not a regular file";
        return found;
    }
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.IsOpen() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        found.notOurs = "it cannot be read as a file";
        return found;
    }
    char buf[MaxIdFileBytes + 1];
    ssize_t n = 0;
    do {
        n = ::read(fd.Get(), buf, sizeof(buf));
    } while (n < 0 && errno == EINTR);
    std::string text(buf, n > 0 ? static_cast<size_t>(n) : 0);
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    if (!IsWellFormed(text)) {
        found.notOurs = "a file of that name is there and holds no id";
        return found;
    }
    found.id = std::move(text);
    return found;
}

// Gives `tmpPath` the name `path` only if nothing has that name: the id never replaces a file.
// The kernel does it in one step where it can; elsewhere (a file system without it, a browser's
// file system) the name is checked first, under the store's lock, which every copy of the game
// on this store takes before it asks for an id.
bool PlaceWithoutReplacing(const std::string& tmpPath, const std::string& path) {
#if defined(RENAME_NOREPLACE) && !defined(__EMSCRIPTEN__)
    if (::renameat2(AT_FDCWD, tmpPath.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
#endif
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 || errno != ENOENT) {
        errno = EEXIST;
        return false;
    }
    return ::rename(tmpPath.c_str(), path.c_str()) == 0;
}

std::string RandomId() {
    unsigned char bytes[IdDigits / 2];
    size_t filled = 0;
    while (filled < sizeof(bytes)) {
        const ssize_t n = ::getrandom(bytes + filled, sizeof(bytes) - filled, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // No kernel entropy call: the library's device is the next best thing.
            std::random_device device;
            for (; filled < sizeof(bytes); ++filled) {
                bytes[filled] = static_cast<unsigned char>(device());
            }
            break;
        }
        filled += static_cast<size_t>(n);
    }
    return Hex(bytes, sizeof(bytes));
}

// Two FNV-1a passes with different offsets: not a secret, only stable and well spread.
std::string MachineDerivedId() {
    std::ifstream in("/etc/machine-id");
    std::string machine;
    std::getline(in, machine);
    if (machine.empty()) {
        return {};
    }
    const std::string seed = machine + ":" + std::to_string(::getuid()) + ":homestead";
    unsigned char bytes[IdDigits / 2];
    std::uint64_t halves[2] = {14695981039346656037ull, 1099511628211ull * 31ull};
    for (int h = 0; h < 2; ++h) {
        for (const char c : seed) {
            halves[h] ^= static_cast<unsigned char>(c);
            halves[h] *= 1099511628211ull;
        }
        for (int b = 0; b < 8; ++b) {
            bytes[h * 8 + b] = static_cast<unsigned char>(halves[h] >> (56 - 8 * b));
        }
    }
    return Hex(bytes, sizeof(bytes));
}

std::string Fallback(const std::string& where, const std::string& why) {
    std::string id = MachineDerivedId();
    if (id.empty()) {
        id = RandomId();
        Debug::LogWarning(Format("Device id cannot be kept in {0} ({1}); using one for this run only", {where, why}));
    } else {
        Debug::LogWarning(Format("Device id cannot be kept in {0} ({1}); using one derived from this machine", {where, why}));
    }
    return id;
}
}  // namespace

std::string LoadOrCreateDeviceId(const std::string& folder) {
    if (folder.empty()) {
        return Fallback("the data folder", "no home folder is known");
    }
    const std::string path = folder + "/device-id";
    const IdFile existing = ReadIdFile(path);
    if (!existing.id.empty()) {
        return existing.id;
    }
    if (!existing.missing) {
        // Not ours (a damaged id, the player's file, the save itself): left exactly as it is.
        return Fallback(path, existing.notOurs + "; left as it is");
    }
    const std::string folderError = CreatePrivateFolders(folder);
    if (!folderError.empty()) {
        return Fallback(path, folderError);
    }
    const std::string id = RandomId();
    const std::string tmpPath = path + ".tmp-" + std::to_string(::getpid());
    // Made, never opened: a name left there by a process of the same number, or a link, is
    // removed first rather than written through.
    ::unlink(tmpPath.c_str());
    UniqueFd fd(::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    const std::string text = id + "\n";
    const bool written = fd.IsOpen() && ::write(fd.Get(), text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                         ::fsync(fd.Get()) == 0 && fd.Close() == 0;
    const bool placed = written && PlaceWithoutReplacing(tmpPath, path);
    const int placeErrno = errno;
    if (placed) {
        return id;
    }
    ::unlink(tmpPath.c_str());
    if (written && placeErrno == EEXIST) {
        // Another first run got there in between: its id, if it is one, is the install's.
        const IdFile winner = ReadIdFile(path);
        if (!winner.id.empty()) {
            return winner.id;
        }
        return Fallback(path, winner.notOurs + "; left as it is");
    }
    return Fallback(path, written ? std::strerror(placeErrno) : "cannot write it");
}

namespace {
struct KeptId {
    std::optional<std::string> folder;  // unset: the default data folder
    std::optional<std::string> id;      // read or made for `folder`
};

KeptId& Kept() {
    static KeptId kept;
    return kept;
}
}  // namespace

void KeepDeviceIdIn(const std::string& folder) {
    KeptId& kept = Kept();
    if (kept.folder != folder) {
        kept.folder = folder;
        kept.id.reset();
    }
}

std::string DeviceUniqueIdentifier() {
    if (!TestOverride().empty()) {
        return TestOverride();
    }
    KeptId& kept = Kept();
    if (!kept.id) {
        kept.id = LoadOrCreateDeviceId(kept.folder ? *kept.folder : DefaultDataFolder());
    }
    return *kept.id;
}

void SetDeviceIdForTests(const std::string& id) { TestOverride() = id; }
