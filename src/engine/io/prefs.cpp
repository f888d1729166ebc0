/*
 * Serves typed values from memory and writes changes to a save file in batches. Setting and
 * deleting alter the map at once and note the key in `changed_`; a flush hands both to the file
 * and empties the set only on success. The folder must be opened before the first flush, as only
 * then is there a file to write to.
 */
#include "engine/io/prefs.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/io/save_file.h"

namespace quintaro {
namespace {

constexpr int kCommitsBetweenTries = Time::kFramesPerSecond;

// A value of another type counts as absent: a key stored as an integer gives null when asked for
// as a double.
template <class T>
const T* Find(const PrefStore::Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

PrefStore::PrefStore() = default;
PrefStore::~PrefStore() = default;

int PrefStore::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int64_t>(values_, key);
    // 3000000000 is held in 64 bits but does not fit a 32-bit int, so it gives the fallback.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(values_, key);
    return value && std::isfinite(static_cast<float>(*value)) ? static_cast<float>(*value) : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(values_, key);
    return value ? *value : std::string(fallback);
}

void PrefStore::Set(std::string_view key, Value value) {
    // An equal value of the same type leaves the key unmarked, so repeating it causes no write.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void PrefStore::Delete(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void PrefStore::DeleteAll() {
    for (const auto& [key, value] : values_) changed_.insert(key);
    values_.clear();
}

void PrefStore::Open(const std::filesystem::path& folder) {
    file_ = std::make_unique<SaveFile>(folder, values_);
    damagedCopy_ = file_->damagedCopy();
    if (!damagedCopy_.empty()) Log::Warning("the save was damaged; it has been kept as {}", damagedCopy_.string());
    if (!file_->readOnly()) return;
    failing_ = true;
    trouble_ = file_->Problem().empty() ? "the save may not be written" : file_->Problem();
    Log::Warning("progress cannot be saved, as {}; the game plays on and saves as soon as it may write there",
                 trouble_);
}

void PrefStore::Commit() {
    // While failing, a countdown of 3 passes over two commits and flushes on the third.
    if (!failing_ || --commitsUntilRetry_ <= 0) Flush();
}

void PrefStore::Flush() {
    // While failing, a try with nothing to write still finds out whether writing works again.
    if (changed_.empty() && !failing_) return;
    std::string problem = file_ ? file_->Write(values_, changed_) : "";
    // Each giver is asked at most once, and only while the disk is full; true from one leads to
    // another write.
    for (auto giver = roomGivers_.begin(); !problem.empty() && file_->full() && giver != roomGivers_.end(); ++giver) {
        if ((*giver)()) problem = file_->Write(values_, changed_);
    }
    if (!problem.empty() && !failing_) Log::Error("cannot write the save, and will keep trying: {}", problem);
    if (problem.empty() && failing_) Log::Info("the save has been written again");
    failing_ = !problem.empty();
    if (failing_) {
        const std::string why = file_->Problem();
        trouble_ = !why.empty() ? why : file_->full() ? "the disk may be full" : problem;
    }
    commitsUntilRetry_ = kCommitsBetweenTries;
    // After a failure the keys stay, so the next try writes them along with later ones.
    if (!failing_) changed_.clear();
}

PrefStore& Prefs() {
    return PerRun<PrefStore>();
}

}  // namespace quintaro
