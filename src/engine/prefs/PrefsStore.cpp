#include "engine/prefs/PrefsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PrefsJson.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/UniqueFd.h"


#ifdef __EMSCRIPTEN__
extern "C" void homestead_store_written();  // src/backend/web/Page.js
#endif
namespace {
// Far more than a save of a few dozen numbers: a larger file is not a save (PrefsJson.h), and is
// never read into memory.
constexpr off_t MaxReadBytes = static_cast<off_t>(MaxSaveBytes);

std::string TooLarge(off_t size) { return "it is " + std::to_string(size) + " bytes, far more than any save"; }

std::string TmpPathOf(const std::string& path) { return path + ".tmp"; }

struct FileRead {
    bool exists = false;
    std::string text;
    // Set when the file exists but cannot be used: `refused` when it must be left alone (not a
    // regular file, or not readable), else it is a file that is not a save and may move aside.
    std::string error;
    bool refused = false;
};

FileRead Refused(FileRead read, std::string why) {
    read.error = std::move(why);
    read.refused = true;
    return read;
}

FileRead ReadSaveFile(const std::string& path) {
    FileRead read;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever, with
    // the store's lock held. It changes nothing for a regular file.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return read;
        }
        read.exists = true;
        return Refused(std::move(read), std::string("cannot open it: ") + std::strerror(errno));
    }
    read.exists = true;
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return Refused(std::move(read), std::string("cannot inspect it: ") + std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return Refused(std::move(read), "it is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        return Refused(std::move(read), "it is not a regular file");
    }
    if (info.st_size > MaxReadBytes) {
        return Refused(std::move(read), TooLarge(info.st_size));
    }
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buf, sizeof(buf));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            read.text.clear();
            return Refused(std::move(read), std::string("cannot read it: ") + std::strerror(errno));
        }
        if (n == 0) {
            break;
        }
        read.text.append(buf, static_cast<size_t>(n));
        if (read.text.size() > static_cast<size_t>(MaxReadBytes)) {
            const auto size = static_cast<off_t>(read.text.size());
            read.text.clear();
            return Refused(std::move(read), TooLarge(size));
        }
    }
    return read;
}

// Where a save named PATH is read and replaced: a linked save's target, resolved once, here, so
// every write replaces the target in its own folder (the rename stays atomic) and the link keeps
// pointing at it. An error text when that is no file a store may use.
std::string ResolveSaveFile(const std::string& path, bool linked, std::string& filePath) {
    if (linked) {
        std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
        if (!resolved) {
            return Format("Preferences store {0} is not usable: it is a link to a missing file ({1}); left as it is",
                          {path, std::strerror(errno)});
        }
        filePath = resolved.get();
    }
    // Refused before any lock file is made beside it (a link to /dev/null must not make
    // /dev/null.lock); the read below checks again on the open file.
    if (struct stat target {}; ::stat(filePath.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
        return Format("Preferences store {0} is not usable: {1}; left as it is",
                      {path, S_ISDIR(target.st_mode) ? "it is a folder" : "it is not a regular file"});
    }
    return {};
}

void MakeStoreFolders(const std::string& path) {
    const std::string folderError = CreatePrivateFolders(FolderOf(path));
    if (!folderError.empty()) {
        Debug::LogWarning(Format("Preferences folder for {0} is not usable: {1}", {path, folderError}));
    }
}

// A refused open leaves no lock file it made: nothing beside a file that is not ours, and
// nothing under a second name of a save in use.
struct LockFile {
    explicit LockFile(const std::string& filePath) : path(filePath + ".lock") {
        struct stat lockInfo {};
        wasThere = ::lstat(path.c_str(), &lockInfo) == 0;
    }
    void DropIfMade(FileLock& lock) const {
        if (!wasThere && lock.IsHeld()) {
            lock = FileLock();
            ::unlink(path.c_str());
        }
    }
    std::string path;
    bool wasThere = false;
};

// The name's lock and the file's own; Opened when the store may go on, else why not in ERROR.
PrefsOpenStatus TakeLocks(const std::string& path, const std::string& filePath, bool readOnly, const LockFile& lockFile,
                          FileLock& lock, FileLock& fileLock, std::string& error) {
    // Beside the target, so a link and the target's own name share it.
    FileLock::Attempt attempt = FileLock::TryAcquire(lockFile.path);
    if (attempt.status == FileLock::Status::HeldByOther) {
        error = Format("Preferences store {0} is in use by another Homestead process ({1}); close it and try again",
                       {path, attempt.error});
        return PrefsOpenStatus::InUse;
    }
    if (attempt.status == FileLock::Status::Unavailable && !attempt.readOnlyPlace) {
        // Unlocked, copies of the game would each report their progress saved while most
        // of it is lost: a lock that cannot be taken is as good as one held.
        error = Format("Preferences store {0} cannot be locked against other processes ({1}); left as it is",
                       {path, attempt.error});
        return PrefsOpenStatus::Unusable;
    }
    if (attempt.status == FileLock::Status::Unavailable) {
        // Nothing can be saved here anyway (the folder is missing or read-only), so a second
        // process cannot hurt the file: go on rather than stop the game.
        if (!readOnly) {
            Debug::LogWarning(
                Format("Preferences store {0} is not locked against other processes: {1}", {path, attempt.error}));
        }
    } else {
        lock = std::move(attempt.lock);
        if (!readOnly) {
            // Left by a save that was cut off; only the lock holder ever writes it.
            ::unlink(TmpPathOf(filePath).c_str());
        }
    }
    // The name's lock cannot see another name of the same file (a hard link): the file's
    // own lock can. It moves to each new file a save writes (ReplaceFileAtomically).
    FileLock::Attempt own = FileLock::TryAcquireFile(filePath);
    if (own.status == FileLock::Status::HeldByOther) {
        lockFile.DropIfMade(lock);
        error = Format("Preferences store {0} is in use by another Homestead process, under another name of "
                       "the same file ({1}); close it and try again",
                       {path, own.error});
        return PrefsOpenStatus::InUse;
    }
    if (own.status == FileLock::Status::Locked) {
        fileLock = std::move(own.lock);
    }
    return PrefsOpenStatus::Opened;
}
}  // namespace


PrefsStore::PrefsStore() = default;
PrefsStore::~PrefsStore() = default;

PrefsOpenResult PrefsStore::Open(const std::string& path, PrefsAccess access,
                                 const std::function<std::string()>& onceLocked) {
    PrefsOpenResult result;
    const auto fail = [&](PrefsOpenStatus status, std::string error) {
        result.status = status;
        result.error = std::move(error);
        return std::move(result);
    };
    auto store = std::make_unique<PrefsStore>();
    store->access = access;
    if (path.empty()) {
        if (onceLocked) {
            if (std::string error = onceLocked(); !error.empty()) {
                return fail(PrefsOpenStatus::Unusable, std::move(error));
            }
        }
        result.store = std::move(store);
        return result;
    }
    store->path = path;
    store->filePath = path;
    const bool readOnly = access == PrefsAccess::ReadOnly;
    struct stat info {};
    // Looking at a store that does not exist yet must not make its folder or lock file.
    const bool exists = ::lstat(path.c_str(), &info) == 0;
    const bool lookOnly = readOnly && !exists;
    if (std::string problem = ResolveSaveFile(path, exists && S_ISLNK(info.st_mode), store->filePath);
        !problem.empty()) {
        return fail(PrefsOpenStatus::Unusable, std::move(problem));
    }
    if (!readOnly) {
        MakeStoreFolders(path);
    }
    const LockFile lockFile(store->filePath);
    if (!lookOnly) {
        std::string error;
        if (const PrefsOpenStatus status =
                TakeLocks(path, store->filePath, readOnly, lockFile, store->lock, store->fileLock, error);
            status != PrefsOpenStatus::Opened) {
            return fail(status, std::move(error));
        }
    }
    if (onceLocked) {
        if (std::string error = onceLocked(); !error.empty()) {
            lockFile.DropIfMade(store->lock);
            return fail(PrefsOpenStatus::Unusable, std::move(error));
        }
    }
    if (std::string refused = store->Load(); !refused.empty()) {
        lockFile.DropIfMade(store->lock);
        return fail(PrefsOpenStatus::Unusable, std::move(refused));
    }
    result.store = std::move(store);
    return result;
}

std::string PrefsStore::Load() {
    const FileRead read = ReadSaveFile(filePath);
    if (!read.exists) {
        return {};
    }
    if (read.refused) {
        return Format("Preferences store {0} is not usable: {1}; left as it is", {path, read.error});
    }
    std::string reason = read.error;
    if (reason.empty()) {
        PrefsParseResult parsed = ParsePrefsJson(read.text);
        if (parsed.content) {
            content = std::move(*parsed.content);
            KeepTheRest(read.text, parsed.dropped);
            return {};
        }
        // Only a damaged save of ours may be moved aside: another file is the user's, and a
        // newer build's save is the player's progress in a form this build cannot keep.
        if (parsed.rejection == PrefsRejection::NewerSave) {
            return Format("Preferences store {0}: {1}; left as it is", {path, parsed.error});
        }
        if (parsed.rejection == PrefsRejection::NotASave) {
            return Format("Preferences store {0} is not a save of this game ({1}); left as it is", {path, parsed.error});
        }
        reason = parsed.error;
    }
    if (access == PrefsAccess::ReadOnly) {
        return Format("Preferences file {0} is unreadable ({1}); left as it is", {path, reason});
    }
    const MoveAsideResult moved =
        MoveAside(filePath, ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr))));
    if (moved.newPath.empty()) {
        Debug::LogError(Format("Preferences file {0} is unreadable ({1}) and could not be moved aside ({2}); starting from defaults",
                               {path, reason, moved.error}));
        return {};
    }
    Debug::LogWarning(Format("Preferences file {0} is unreadable ({1}); moved it to {2} and starting from defaults",
                             {path, reason, moved.newPath}));
    fileLock = FileLock();  // that file is not the save any more; the first save locks the new one
    return {};
}

// Some keys of the save were unusable: the others play on. The file as it was is copied aside
// first (copied, not moved: until the rewrite below lands, the player's file stays where it was,
// so a crash in between loses nothing), then the save is rewritten without what was dropped, so
// the next start neither warns nor copies again. Looking only (ReadOnly) copies and writes
// nothing.
void PrefsStore::KeepTheRest(const std::string& original, const std::vector<std::string>& dropped) {
    if (dropped.empty()) {
        return;
    }
    if (access == PrefsAccess::ReadOnly) {
        for (const std::string& what : dropped) {
            Debug::LogWarning(Format("Preferences file {0}: {1}; the other keys are kept", {path, what}));
        }
        return;
    }
    const MoveAsideResult copy =
        CopyAside(filePath, ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr))), original);
    if (copy.newPath.empty()) {
        // A folder that takes no copy takes no save either: the file stays as it is for now.
        Debug::LogError(Format("Preferences file {0} has unusable values and could not be copied aside ({1})",
                               {path, copy.error}));
        for (const std::string& what : dropped) {
            Debug::LogWarning(Format("Preferences file {0}: {1}; the other keys are kept", {path, what}));
        }
        return;
    }
    for (const std::string& what : dropped) {
        Debug::LogWarning(Format("Preferences file {0}: {1}; the other keys are kept and the file as it was is "
                                 "copied to {2}",
                                 {path, what, copy.newPath}));
    }
    Save();
}

bool PrefsStore::HasKey(const std::string& key) const { return content.values.count(key) != 0; }

std::optional<PrefValue> PrefsStore::Find(const std::string& key) const {
    const auto found = content.values.find(key);
    if (found == content.values.end()) {
        return std::nullopt;
    }
    return found->second;
}

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
    const auto value = Find(key);
    return value && value->type == PrefType::Int ? value->intValue : defaultValue;
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto value = Find(key);
    return value && value->type == PrefType::Float ? value->floatValue : defaultValue;
}

std::vector<PrefEntry> PrefsStore::Entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(content.values.size());
    for (const auto& [key, value] : content.values) {
        entries.push_back({key, value});
    }
    return entries;
}

void PrefsStore::SetInt(const std::string& key, int value) {
    PrefValue v;
    v.type = PrefType::Int;
    v.intValue = value;
    Store(key, v);
}

void PrefsStore::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Debug::LogError(Format("PlayerPrefs: refused to store {0} under {1}: only finite numbers can be saved",
                               {Str(value), key}));
        return;
    }
    PrefValue v;
    v.type = PrefType::Float;
    v.floatValue = value;
    Store(key, v);
}

void PrefsStore::Store(const std::string& key, const PrefValue& value) {
    if (!IsStorableKey(key)) {
        Debug::LogError("PlayerPrefs: refused a key that is not valid UTF-8");
        return;
    }
    const auto found = content.values.find(key);
    if (found != content.values.end() && found->second == value && !unsaved) {
        return;
    }
    content.values[key] = value;
    Save();
}

void PrefsStore::DeleteKey(const std::string& key) {
    if (content.values.erase(key) == 0 && !unsaved) {
        return;
    }
    Save();
}

void PrefsStore::DeleteAll() {
    if (content.values.empty() && !unsaved) {
        return;
    }
    content.values.clear();
    Save();
}

void PrefsStore::Save() {
    if (path.empty()) {
        return;
    }
    if (access == PrefsAccess::ReadOnly) {
        // Only looking: a change stays in memory and the caller sees IsSaved() false.
        unsaved = true;
        return;
    }
    std::string error;
    try {
        UniqueFd written;
        error = ReplaceFileAtomically(filePath, TmpPathOf(filePath), PrefsJsonText(content), &written);
        if (written.IsOpen()) {
            fileLock = FileLock::Adopt(std::move(written));
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error.empty()) {
        unsaved = false;
        failureReported = false;
#ifdef __EMSCRIPTEN__
        homestead_store_written();  // the page's copy of the folder goes back to IndexedDB
#endif
        return;
    }
    unsaved = true;
    if (!failureReported) {
        failureReported = true;
        Debug::LogError(Format("Could not save preferences to {0} ({1}); the game goes on and keeps the changes in memory",
                               {path, error}));
    }
}
