/*
 * Reads the downloaded text files, deciphers them and keeps the results in a cache that lasts for
 * the run. Every read goes through `SynReadFile`, which checks the name and turns a failure into
 * nothing; the asynchronous calls store what it gives, failures included. A cached answer
 * therefore stays until the file is unloaded or the whole list is read again.
 */
#include "platform/content/file_reader.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"
#include "engine/motion/delay.h"
#include "engine/scene/routine.h"
#include "platform/codecs/bytes.h"
#include "platform/content/content_files.h"
#include "platform/content/file_list.h"

namespace quintaro::HUpdateFileReader {
namespace {

using namespace InfoFileUtil;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Cache {
    std::map<std::string, FileText> fileMap;
    RoutineHandle readingAll;
};

Routine ReadAll(std::function<void()> callback) {
    co_await NextFrame();
    // A list that is missing or damaged counts as empty, so the cache ends up empty and the
    // callback still runs.
    const auto listed = ParseFileCodes(DownloadedList().value_or("")).value_or(std::vector<FileData>{});
    std::map<std::string, FileText> texts;
    for (const FileData& file : listed) {
        texts[file.name] = SynReadFile(file.name);
        co_await NextFrame();
    }
    // The texts are gathered apart and moved in at once, so the old cache serves until the last
    // file is read. Entries that `AsynReadFile` added meanwhile are replaced too.
    PerRun<Cache>().fileMap = std::move(texts);
    if (callback) callback();
}

}  // namespace

bool IsUpdateFileExists(const std::string& name) {
    std::error_code unreadable;
    // The version and the name are checked before a path is built from them. With the error code,
    // a file that cannot be examined counts as absent instead of throwing.
    return HasSafeVersion() && IsSafeName(name) &&
           std::filesystem::is_regular_file(GetPersistentDataPath(name), unreadable);
}

FileText SynReadFile(const std::string& name) {
    if (!IsUpdateFileExists(name)) return std::nullopt;
    try {
        const std::string text = Decrypt(ReadFile(GetPersistentDataPath(name)).value_or(""));
        return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
    } catch (const CodecError& error) {
        Log::Warning("The downloaded file {} cannot be read: {}", Excerpt(name), Excerpt(error.what()));
        return std::nullopt;
    }
}

void AsynReadFile(const std::string& name, std::function<void(const FileText&)> callback) {
    const auto& cached = PerRun<Cache>().fileMap;
    // The callback gets a copy, since it may unload this very file and so destroy the cached
    // entry.
    if (const auto found = cached.find(name); found != cached.end()) return callback(FileText(found->second));
    // Name and callback are captured by value, because the caller's string may be gone when the
    // read runs.
    delayCallFrames(LastingOwner(), 0, [name, callback] {
        const FileText text = SynReadFile(name);
        PerRun<Cache>().fileMap[name] = text;
        callback(text);
    });
}

void AsynReadAllFiles(std::function<void()> callback) {
    Cache& cache = PerRun<Cache>();
    // An earlier reading is stopped first, or it could finish later and overwrite the newer
    // result; its callback is then not called.
    cache.readingAll.Stop();
    cache.readingAll = StartRoutineFor(LastingOwner(), ReadAll(std::move(callback)));
}

void UnLoadFile(const std::string& name) {
    PerRun<Cache>().fileMap.erase(name);
}

void UnLoadAll() {
    PerRun<Cache>().fileMap.clear();
}

}  // namespace quintaro::HUpdateFileReader
