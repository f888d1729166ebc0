#include "engine/io/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/io/forked_copies.h"

namespace quintaro {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogWrites = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";
constexpr const char* kMakeTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";
constexpr const char* kLockName = "save.lock";
constexpr const char* kLogEnding = "-wal";
constexpr const char* kLink = "a link to another place";

/// The system's answer when a file may be read but not written: its mode, a read-only disk, a file marked unchangeable.
bool IsRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

/// SQLite's answer in the same case.
bool IsSqliteRefusal(int result) {
    const int kind = result & 0xff;
    return kind == SQLITE_READONLY || kind == SQLITE_CANTOPEN || kind == SQLITE_PERM;
}

/// SQLite's answer, and the system's beneath it, when there is no room: a full disk, a spent quota, or a file that may
/// grow no further. A disk that fails answers otherwise, and deleting content would not help it.
bool IsDiskFull(int result, int systemError) {
    const int kind = result & 0xff;
    return kind == SQLITE_FULL ||
           (kind == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG));
}

/// The system's error beneath SQLite's last. SQLite keeps it with the file whose write failed, most often the log, to
/// which a transaction writes, more often than with the connection.
int SystemError(sqlite3* database) {
    int error = sqlite3_system_errno(database);
    sqlite3_file* log = nullptr;
    if (error == 0 && sqlite3_file_control(database, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
        log->pMethods)
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &error);
    if (error == 0) sqlite3_file_control(database, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

bool IsDiskFull(sqlite3* database) {
    return IsDiskFull(sqlite3_extended_errcode(database), SystemError(database));
}

/// In words, what a file's mode makes it when it is no file: "a folder", "a pipe"; empty for a file.
std::string KindOf(mode_t mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISLNK(mode)) return kLink;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no file";
}

/// What stands at `file` when that is neither nothing nor a file. Looked at, never opened, so that a pipe cannot keep
/// the game waiting for a writer.
std::string NoFileAt(const fs::path& file, bool throughLinks) {
    struct stat found {};
    const int looked = throughLinks ? stat(file.c_str(), &found) : lstat(file.c_str(), &found);
    return looked == 0 ? KindOf(found.st_mode) : "";
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

PrefStore::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        default: return TextAt(row, column);
    }
}

/// SQLite takes no path longer than a few hundred bytes, which a data folder deep down can pass. So a save is opened
/// by a short name of its folder, the one under which the system shows the process's open folder: "/proc/self/fd/<n>/
/// save.db". The system's VFS would resolve that name to the long one; this one takes it as it stands, which also keeps
/// SQLite from following a link in the save's place, as it would do to find where the file really lies.
constexpr const char* kShortNames = "quintaro-short-names";

int NameAsItStands(sqlite3_vfs*, const char* name, int room, char* full) {
    const std::size_t length = std::strlen(name);
    if (name[0] != '/' || length >= static_cast<std::size_t>(room)) return SQLITE_CANTOPEN;
    std::memcpy(full, name, length + 1);
    return SQLITE_OK;
}

void RegisterShortNames() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs made = *sqlite3_vfs_find(nullptr);
        made.zName = kShortNames;
        made.xFullPathname = NameAsItStands;
        return made;
    }();
    static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    if (!registered) Fail("the save cannot be opened: SQLite takes no file system of the game's");
}

/// The system's folder for temporary files: $TMPDIR when that is a folder, else /tmp.
fs::path TemporaryFiles() {
    std::error_code error;
    fs::path folder = fs::temp_directory_path(error);
    return error ? fs::path("/tmp") : folder;
}

struct Argument {
    sqlite3_stmt* statement;
    int index;

    void operator()(int64_t value) const { sqlite3_bind_int64(statement, index, value); }
    void operator()(double value) const { sqlite3_bind_double(statement, index, value); }
    void operator()(const std::string& value) const {
        sqlite3_bind_text(statement, index, value.data(), value.size(), SQLITE_STATIC);
    }
};

}  // namespace

/// The system lets go of it when the process dies, however that happens, and a copy of the game made by fork() lets
/// go of it at once.
class SaveFile::FolderLock {
public:
    /// Nothing when the folder may not be written, or made, and holds no lock file yet, or one that may not be opened:
    /// then no copy of the game can write there either. Throws when another copy holds it, the folder is no folder or
    /// may not be looked into, or the lock file is no file.
    static std::unique_ptr<FolderLock> Take(const fs::path& folder) {
        // No name would be the working folder, which is no place for a save.
        if (folder.empty()) Fail("the data folder has no name");
        std::error_code made;
        fs::create_directories(folder, made);
        // Where it cannot be made, as in a home that may only be read, it is made once it can be.
        if (made && IsRefusal(made.value())) return nullptr;
        if (access(folder.c_str(), X_OK) != 0 && IsRefusal(errno))
            Fail("cannot read the data folder {}: {}", folder.string(), std::strerror(errno));
        const fs::path file = folder / kLockName;
        // Never made or opened through a link, which could lead out of the folder, and never waited on, as a pipe in
        // its place would have it.
        constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        Descriptor descriptor(open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644));
        const int refusal = errno;
        // A file that may only be read holds a lock just as well.
        if (!descriptor && IsRefusal(refusal)) descriptor = Descriptor(open(file.c_str(), O_RDONLY | kFlags));
        if (!descriptor && IsRefusal(refusal) && NoFileAt(file, false).empty()) return nullptr;
        struct stat found {};
        const std::string kind =
            descriptor && fstat(descriptor.get(), &found) == 0 ? KindOf(found.st_mode) : NoFileAt(file, false);
        if (!kind.empty())
            Fail("cannot lock the data folder {}: {} there is {}, not a file", folder.string(), kLockName, kind);
        if (!descriptor) Fail("cannot write to the data folder {}: {}", folder.string(), std::strerror(refusal));
        if (flock(descriptor.get(), LOCK_EX | LOCK_NB) == 0) {
            return std::unique_ptr<FolderLock>(new FolderLock(std::move(descriptor)));
        }
        // Only a lock that is held says so; a file system without locks answers otherwise.
        if (errno != EWOULDBLOCK) Fail("cannot lock the data folder {}: {}", folder.string(), std::strerror(errno));
        throw FolderInUse(fmt::format("another copy of the game is using the data folder {}", folder.string()));
    }
    ~FolderLock() { ForkedCopies::StopClosing(descriptor_.get()); }

private:
    explicit FolderLock(Descriptor descriptor) : descriptor_(std::move(descriptor)) {
        ForkedCopies::CloseInEach(descriptor_.get());
    }

    Descriptor descriptor_;
};

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void SaveFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SaveFile::SaveFile(const fs::path& folder, PrefStore::Values& values)
    : folder_(folder), path_(folder / "save.db"), lock_(FolderLock::Take(folder)) {
    RefuseWhatIsNoFile();
    if (lock_ && Problem().empty()) {
        const int result = OpenForWriting(values);
        if (result == SQLITE_OK) return;
        if (!IsSqliteRefusal(result)) Fail("cannot open the save {}: {}", path_.string(), sqlite3_errstr(result));
    }
    ReadCopy(values);
}

void SaveFile::RefuseWhatIsNoFile() const {
    // The save is read through a link; the log beside it is not the game's where a link stands.
    if (const std::string kind = NoFileAt(path_, true); !kind.empty())
        Fail("cannot open the save {}: it is {}, not a file", path_.string(), kind);
    const fs::path log = path_.native() + kLogEnding;
    if (const std::string kind = NoFileAt(log, false); !kind.empty() && kind != kLink)
        Fail("cannot open the save {}: its log {} is {}, not a file", path_.string(), log.filename().string(), kind);
}

void SaveFile::ReplaceLinkedLog() const {
    const fs::path log = path_.native() + kLogEnding;
    std::error_code error;
    if (!fs::is_symlink(log, error) || unlink(log.c_str()) != 0) return;
    Log::Warning("the save's log {} was a link to another place; the link is gone, and what it led to is left alone",
                 log.string());
}

int SaveFile::OpenForWriting(PrefStore::Values& values) {
    // The log is the game's own file, which SQLite would neither open nor make through a link.
    ReplaceLinkedLog();
    int result = Load(path_, values);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        MoveAside();
        values.clear();
        result = Load(path_, values);
    }
    return result;
}

// SQLite reads a save in its write-ahead mode only where it may write beside it, so it reads a copy instead; that
// also takes in what a killed game left in the log.
void SaveFile::ReadCopy(PrefStore::Values& values) {
    readOnly_ = true;
    if (!fs::exists(path_)) return;
    std::string pattern = (TemporaryFiles() / "quintaro-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        Fail("cannot read the save {}: a copy cannot be made in {}: {}", path_.string(),
             fs::path(pattern).parent_path().string(), std::strerror(errno));
    }
    const fs::path copy = fs::path(pattern) / "save.db";
    std::error_code failed;
    for (const char* ending : {"", kLogEnding}) {
        const fs::path from = path_.native() + ending;
        // A log that leads elsewhere is none of the game's.
        if (failed || !fs::exists(from) || (*ending && fs::is_symlink(from))) continue;
        // The save's own reason, before the copy's could be taken for it.
        if (const Descriptor readable(open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)); !readable) {
            const int problem = errno;
            std::error_code ignored;
            fs::remove_all(pattern, ignored);
            Fail("cannot read the save {}: {}", from.string(), std::strerror(problem));
        }
        fs::copy_file(from, copy.native() + ending, failed);
        // The copy keeps the original's mode.
        if (!failed) fs::permissions(copy.native() + ending, fs::perms::owner_write, fs::perm_options::add, failed);
    }
    const int result = failed ? SQLITE_CANTOPEN : Load(copy, values);
    database_.reset();
    folderOfDatabase_ = Descriptor();
    // The folder and the copy are the game's own, just made.
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    if (failed)
        Fail("cannot read the save {}: it cannot be copied to {}: {}", path_.string(), pattern, failed.message());
    // A damaged save is put aside once the folder may be written; until then the game begins afresh.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) return values.clear();
    if (result != SQLITE_OK) Fail("cannot read the save {}: {}", path_.string(), sqlite3_errstr(result));
}

std::string SaveFile::Problem() const {
    if (access(folder_.c_str(), F_OK) != 0) return "the data folder cannot be made";
    // Read through, and never written through: where it leads is no place of the game's.
    std::error_code error;
    if (fs::is_symlink(path_, error)) return "the save file is a link to another place";
    if (access(folder_.c_str(), W_OK) != 0) return "the data folder is read-only";
    if (!lock_ && access((folder_ / kLockName).c_str(), F_OK) == 0)
        return fmt::format("the lock file {} may not be opened", kLockName);
    if (access(path_.c_str(), W_OK) != 0 && errno != ENOENT) return "the save file is read-only";
    return "";
}

bool SaveFile::Reopen() {
    if (!lock_) lock_ = FolderLock::Take(folder_);
    RefuseWhatIsNoFile();
    PrefStore::Values onDisk;
    if (!lock_ || !Problem().empty() || OpenForWriting(onDisk) != SQLITE_OK) return false;
    readOnly_ = false;
    return true;
}

SaveFile::~SaveFile() = default;

SaveFile::Statement SaveFile::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr);
    return Statement(statement);
}

bool SaveFile::MakeNew() const {
    return Run(kLogWrites) && Run(kMakeTable);
}

bool SaveFile::Run(const char* sql) const {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int SaveFile::Load(const fs::path& file, PrefStore::Values& values) {
    RegisterShortNames();
    database_.reset();
    folderOfDatabase_ = Descriptor(open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderOfDatabase_) return SQLITE_CANTOPEN;
    const std::string shortFolder = fmt::format("/proc/self/fd/{}", folderOfDatabase_.get());
    // Without that view of the process, the path as it is.
    const std::string name =
        access(shortFolder.c_str(), F_OK) == 0 ? shortFolder + '/' + file.filename().string() : file.string();
    sqlite3* opened = nullptr;
    sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kShortNames);
    database_.reset(opened);
    // The folder lock keeps other copies out, so the WAL's index can live in memory: no shared file has to grow
    // before the save can be read, which a full disk would refuse.
    if (!Run("PRAGMA locking_mode=EXCLUSIVE")) return sqlite3_errcode(opened);
    const bool logged = Run(kLogWrites);
    if (!logged && !IsDiskFull(opened)) return sqlite3_errcode(opened);
    unmade_ = !logged;
    Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(opened);
    if (TextAt(check.get(), 0) != "ok") return SQLITE_CORRUPT;
    check.reset();
    Statement table = Prepare("SELECT 1 FROM sqlite_master WHERE name = 'prefs'");
    if (!table) return sqlite3_errcode(opened);
    const int found = sqlite3_step(table.get());
    table.reset();
    // On a full disk a new save begins empty, and one that cannot be set up for writing yet is read all the same:
    // both are made ready with the first write that finds room.
    if (found == SQLITE_DONE) {
        unmade_ = !MakeNew();
        return unmade_ && !IsDiskFull(opened) ? sqlite3_errcode(opened) : SQLITE_OK;
    }
    if (found != SQLITE_ROW) return found;

    const Statement rows = Prepare("SELECT key, value FROM prefs");
    if (!rows) return sqlite3_errcode(opened);
    int result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void SaveFile::MoveAside() {
    database_.reset();
    for (int number = 1; damagedCopy_.empty() || fs::exists(damagedCopy_); ++number) {
        damagedCopy_ = path_.parent_path() / fmt::format("save.damaged-{}.db", number);
    }
    for (const char* ending : {"", kLogEnding, "-shm"}) {
        if (fs::exists(path_.native() + ending)) fs::rename(path_.native() + ending, damagedCopy_.native() + ending);
    }
}

std::string SaveFile::Write(const PrefStore::Values& values, const std::set<std::string, std::less<>>& changed) {
    full_ = false;
    // Prepared only once the table is sure to be there.
    Statement put, drop;
    const auto writeKey = [&](const std::string& key) {
        const auto found = values.find(key);
        sqlite3_stmt* statement = found == values.end() ? drop.get() : put.get();
        sqlite3_reset(statement);
        Argument{statement, 1}(key);
        if (found != values.end()) std::visit(Argument{statement, 2}, found->second);
        return sqlite3_step(statement) == SQLITE_DONE;
    };
    const auto prepare = [&] {
        put = Prepare("INSERT OR REPLACE INTO prefs VALUES(?1, ?2)");
        drop = Prepare("DELETE FROM prefs WHERE key = ?1");
        return put && drop;
    };
    if (readOnly_) {
        try {
            if (!Reopen()) return Problem().empty() ? "the save cannot be opened for writing" : Problem();
        } catch (const std::exception& error) {
            return error.what();
        }
    }
    if (unmade_ && MakeNew()) unmade_ = false;
    if (!unmade_ && Run("BEGIN IMMEDIATE") && prepare() && std::ranges::all_of(changed, writeKey) && Run("COMMIT"))
        return "";
    std::string problem = sqlite3_errmsg(database_.get());
    full_ = IsDiskFull(database_.get());
    put.reset();
    drop.reset();
    Run("ROLLBACK");
    return problem;
}

}  // namespace quintaro
