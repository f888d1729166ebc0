#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "engine/base/errors.h"
#include "engine/io/descriptor.h"
#include "engine/io/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quintaro {

/// Another copy of the game holds the data folder.
class FolderInUse : public GameError {
public:
    using GameError::GameError;
};

/// "save.db" in the data folder, held by one process at a time.
class SaveFile {
public:
    /// Reads every key into `values`. A damaged file is moved aside and a fresh one begun. A file or folder that may
    /// only be read is read, and opened for writing by the first write that finds it writable. Throws when the folder
    /// cannot be made or looked into, the file cannot be read, a folder, a pipe or a link stands where the game keeps a
    /// file of its own, or another copy of the game uses it.
    SaveFile(const std::filesystem::path& folder, PrefStore::Values& values);
    ~SaveFile();

    /// Writes or deletes the changed keys in one transaction. Answers what went wrong; empty when all is well.
    std::string Write(const PrefStore::Values& values, const std::set<std::string, std::less<>>& changed);

    const std::filesystem::path& damagedCopy() const { return damagedCopy_; }
    /// The last write failed for want of room.
    bool full() const { return full_; }
    /// Not yet opened for writing, as the file or its folder was read-only.
    bool readOnly() const { return readOnly_; }
    /// In plain words, why the game may not write here; empty when it may, and only a full disk can stop it.
    std::string Problem() const;

private:
    class FolderLock;
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    /// Answers SQLite's result code.
    int Load(const std::filesystem::path& file, PrefStore::Values& values);
    int OpenForWriting(PrefStore::Values& values);
    /// Throws when a folder, a pipe or anything else that is no file stands in the place of the save or its log.
    void RefuseWhatIsNoFile() const;
    /// Deletes a link that stands in the place of the save's log.
    void ReplaceLinkedLog() const;
    void ReadCopy(PrefStore::Values& values);
    /// Opens a file that was read-only for writing; false while it still may not be written.
    bool Reopen();
    void MoveAside();
    Statement Prepare(const char* sql) const;
    bool Run(const char* sql) const;
    /// Sets a new file up for the game's writes.
    bool MakeNew() const;

    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::filesystem::path damagedCopy_;
    std::unique_ptr<FolderLock> lock_;
    /// The folder of the file that `database_` has open, by which SQLite knows it.
    Descriptor folderOfDatabase_;
    std::unique_ptr<sqlite3, Closer> database_;
    /// Found on a full disk, and not yet set up for the game's writes.
    bool unmade_ = false;
    bool readOnly_ = false;
    bool full_ = false;
};

}  // namespace quintaro
