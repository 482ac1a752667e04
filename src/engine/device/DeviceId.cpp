/*
 * Supplies a 32-digit hex id that stays the same between runs by keeping it in a file.
 * DeviceUniqueIdentifier answers from the test override, then from the id held in memory, and only
 * then goes to LoadOrCreateDeviceId, which reads the file or makes a new one. When the folder
 * cannot hold it, Fallback derives an id from the machine, or draws a random one. KeepDeviceIdIn
 * changes the folder and so drops the id in memory.
 */
#include "engine/device/DeviceId.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>

#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/UniqueFd.h"

namespace {
constexpr size_t IdDigits = 32;

// A static inside a function is built on first use, so callers need not care about start-up order.
// Empty means no override.
std::string& TestOverride() {
    static std::string id;
    return id;
}

// Uppercase digits are refused too, in line with what Hex writes.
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
        // High half first: 0xa7 becomes "a7".
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0f];
    }
    return out;
}

// Reads the first line without its line end; a file that is absent or cannot be opened gives an
// empty string, which IsWellFormed refuses.
std::string ReadId(const std::string& path) {
    std::ifstream in(path);
    std::string id;
    std::getline(in, id);
    return id;
}

std::string RandomId() {
    unsigned char bytes[IdDigits / 2];
    size_t filled = 0;
    while (filled < sizeof(bytes)) {
        // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop
        // goes on from what is already filled.
        const ssize_t n = ::getrandom(bytes + filled, sizeof(bytes) - filled, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // No kernel entropy call: the library's device is the next best thing.
            std::random_device device;
            // Continues at filled, keeping the bytes the kernel already gave.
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
    // The user id is part of the seed, so two users of one machine get different ids.
    const std::string seed = machine + ":" + std::to_string(::getuid()) + ":homestead";
    unsigned char bytes[IdDigits / 2];
    std::uint64_t halves[2] = {14695981039346656037ull, 1099511628211ull * 31ull};
    for (int h = 0; h < 2; ++h) {
        for (const char c : seed) {
            halves[h] ^= static_cast<unsigned char>(c);
            halves[h] *= 1099511628211ull;
        }
        for (int b = 0; b < 8; ++b) {
            // Highest byte first: b = 0 shifts by 56 and b = 7 by 0, so each 64-bit half gives 8
            // bytes, or 16 digits.
            bytes[h * 8 + b] = static_cast<unsigned char>(halves[h] >> (56 - 8 * b));
        }
    }
    return Hex(bytes, sizeof(bytes));
}

// The derived id is empty only when no machine id could be read; the random one then lasts as long
// as the process keeps it.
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
    const std::string existing = ReadId(path);
    if (IsWellFormed(existing)) {
        return existing;
    }
    const std::string folderError = CreatePrivateFolders(folder);
    if (!folderError.empty()) {
        return Fallback(path, folderError);
    }
    const std::string id = RandomId();
    // The process id keeps two runs starting together from writing the same temporary file.
    const std::string tmpPath = path + ".tmp-" + std::to_string(::getpid());
#ifndef __EMSCRIPTEN__
    // The browser's file system has no hard links; there one page holds the folder (the store's
    // lock is held by then), so the replace below is enough for a first use too.
    if (existing.empty() && ::access(path.c_str(), F_OK) != 0) {
        // First use. link() refuses to replace, so if two first runs race, both end up with
        // the file that won.
        UniqueFd fd(::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
        const std::string text = id + "\n";
        // The chain stops at the first failure, so the file gets its real name only once its whole
        // content is synced and closed.
        const bool written = fd.IsOpen() && ::write(fd.Get(), text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                             ::fsync(fd.Get()) == 0 && fd.Close() == 0;
        const int linkResult = written ? ::link(tmpPath.c_str(), path.c_str()) : -1;
        // Saved at once, because the unlink below may overwrite errno.
        const int linkErrno = errno;
        ::unlink(tmpPath.c_str());
        if (linkResult == 0) {
            return id;
        }
        // Another run linked its file first, so its id is taken and ours is dropped; both then
        // report the same one.
        if (written && linkErrno == EEXIST) {
            const std::string winner = ReadId(path);
            if (IsWellFormed(winner)) {
                return winner;
            }
        }
        return Fallback(path, written ? std::strerror(linkErrno) : "cannot write it");
    }
#endif
    // A damaged file: replace it whole.
    const std::string error = ReplaceFileAtomically(path, tmpPath, id + "\n");
    if (!error.empty()) {
        return Fallback(path, error);
    }
    return id;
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
    // An unset folder differs from any string, even an empty one, so the first call always takes
    // effect. Naming the same folder again keeps the id already loaded.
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
    // A fallback id is kept here as well, so a random one does not change between calls while the
    // folder stays the same.
    if (!kept.id) {
        kept.id = LoadOrCreateDeviceId(kept.folder ? *kept.folder : DefaultDataFolder());
    }
    return *kept.id;
}

// Leaves the kept id alone, so clearing the override brings the real one back.
void SetDeviceIdForTests(const std::string& id) { TestOverride() = id; }
