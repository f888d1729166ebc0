#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quintaro {

class SaveFile;

/// The saved keys. Reads come from memory; a frame's writes reach the disk together at its end, so a killed game keeps
/// whole frames. A value of another type than the one asked for reads as the default.
class PrefStore {
public:
    using Value = std::variant<int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    PrefStore();
    ~PrefStore();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    bool Has(std::string_view key) const { return values_.contains(key); }
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();
    const Values& values() const { return values_; }

    /// Loads the save in `folder`. A save that may only be read is read, and written as soon as it may be. Throws when
    /// the folder cannot be made, the save cannot be read, or another copy of the game uses it.
    void Open(const std::filesystem::path& folder);
    /// Writes what has changed. After a failure the changes are kept, and tried again a little later.
    void Commit();
    /// Like `Commit`, without waiting for the next try.
    void Flush();
    /// Called, first added first, when a write fails for want of room: each frees what the game can do without
    /// (content that can be fetched again; progress cannot) and answers whether it freed any. After each that did,
    /// the write is tried again at once.
    void AddRoomGiver(std::function<bool()> giver) { roomGivers_.push_back(std::move(giver)); }

    /// Where a damaged save was put when it was opened; empty when it was sound.
    const std::filesystem::path& damagedCopy() const { return damagedCopy_; }
    /// The last write failed, and progress is only in memory for now.
    bool failing() const { return failing_; }
    /// While failing, why, in words for the player: "the disk may be full", "the save file is read-only".
    const std::string& trouble() const { return trouble_; }

private:
    Values values_;
    std::set<std::string, std::less<>> changed_;
    std::unique_ptr<SaveFile> file_;
    std::filesystem::path damagedCopy_;
    bool failing_ = false;
    std::string trouble_;
    int commitsUntilRetry_ = 0;
    std::vector<std::function<bool()>> roomGivers_;
};

PrefStore& Prefs();

}  // namespace quintaro
