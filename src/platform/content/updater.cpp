#include "platform/content/updater.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/io/resources.h"
#include "engine/net/http.h"
#include "platform/codecs/bytes.h"
#include "platform/codecs/form.h"
#include "platform/content/content_files.h"
#include "platform/settings.h"

namespace quintaro {
namespace {

namespace fs = std::filesystem;
using namespace InfoFileUtil;

/// Content is level text. The limit keeps enciphering and writing a file within a frame or two.
constexpr std::int64_t kMaxFileBytes = 1 << 20;
/// A download that brings nothing for this long has failed.
constexpr double kSilenceSeconds = 30;

/// Of a setting that is refused, the log shows no more than this.
constexpr std::size_t kQuotedLength = 40;

constexpr const char* kListError = "拉取服务器配置文件信息出错：";

void DeleteOldVersions() {
    const fs::path current = VersionFolder();
    try {
        if (!fs::exists(current.parent_path())) return;
        for (const fs::directory_entry& entry : fs::directory_iterator(current.parent_path())) {
            if (entry.is_directory() && entry.path() != current) fs::remove_all(entry.path());
        }
    } catch (const fs::filesystem_error& error) {
        Log::Warning("Old content was not deleted: {}", error.what());
    }
}

/// The codes of the files that the device has. A damaged list counts as none, so everything is fetched anew.
std::map<std::string, std::string> LocalCodes() {
    std::optional<std::string> text = DownloadedList();
    if (!text) text = BuiltInList();
    std::map<std::string, std::string> codes;
    for (const FileData& file : ParseFileCodes(text.value_or("")).value_or(std::vector<FileData>{})) {
        codes[file.name] = file.code;
    }
    return codes;
}

/// One update, from the list to the last file.
class Update {
public:
    Update(HUpdateTrackData& track, std::string serverPath) : track_(track), serverPath_(std::move(serverPath)) {}

    Routine Run() {
        const bool ownFolder = HasSafeVersion();
        if (ownFolder) DeleteOldVersions();
        co_await NextFrame();
        if (!ownFolder) {
            co_return Abandon(fmt::format("{}the content version \"{}\" names no folder of its own", kListError,
                                          HUpdateSetting::instance().version.substr(0, kQuotedLength)));
        }
        if (serverPath_.empty()) co_return Abandon("No content server is set.");

        co_await Download(INFO_FILE);
        if (!error_.empty()) co_return Abandon(kListError + error_);
        const std::string list = std::move(body_);
        ChooseFiles(list);

        for (int i = 0; i < std::ssize(track_.updateFiles) && !failed(); ++i) co_await Fetch(i);
        if (failed()) co_return;
        if (!track_.updateFiles.empty() && !WriteFile(GetPersistentDataPath(INFO_FILE), list)) {
            co_return Abandon("将服务器文件信息文件写到本地出错:the file cannot be written");
        }
        track_.state = HUpdateState::Complete;
        track_.totalProgress = track_.smallProgress = 1;
    }

private:
    bool failed() const { return track_.state == HUpdateState::Error; }

    void Abandon(std::string error) {
        track_.state = HUpdateState::Error;
        track_.error = std::move(error);
    }

    void ChooseFiles(const std::string& list) {
        const std::optional<std::vector<FileData>> listed = ParseFileCodes(list);
        if (!listed) return Abandon(kListError + std::string("the list cannot be read"));
        if (!std::ranges::all_of(*listed, IsSafeName, &FileData::name)) {
            return Abandon(kListError + std::string("the list names a file outside the content folder"));
        }

        const auto local = LocalCodes();
        for (FileData file : *listed) {
            const auto known = local.find(file.name);
            if (known != local.end() && known->second == file.code) continue;
            file.length = std::clamp<std::int64_t>(file.length, 0, kMaxFileBytes);
            track_.totalSize += file.length;
            track_.updateFiles.push_back(std::move(file));
            track_.state = HUpdateState::Updating;
        }
    }

    Routine Fetch(int index) {
        const FileData& file = track_.updateFiles.at(index);
        track_.updatingIndex = index;
        co_await Download(file.name);
        if (!error_.empty()) co_return Abandon(fmt::format("加载服务器文件{}出错:{}", file.name, error_));
        ShowProgress(1);
        doneBytes_ += file.length;
        Store(file.name);
    }

    void Store(const std::string& name) {
        std::string problem = "the file cannot be written";
        try {
            if (WriteFile(GetPersistentDataPath(name), name.ends_with(".txt") ? Encrypt(body_) : body_)) return;
        } catch (const CodecError& error) {
            problem = error.what();
        }
        Abandon(fmt::format("将服务器文件{}写到本地出错:{}", name, problem));
    }

    /// Fills `body_` and `error_`.
    Routine Download(std::string name) {
        HttpRequest request;
        request.url = fmt::format("{}/{}/{}", serverPath_, HUpdateSetting::instance().version, EncodeUrlPath(name));
        request.maxReplyBytes = kMaxFileBytes;
        const HttpCall call(std::move(request));

        std::size_t received = 0;
        for (double heardAt = Time::Real(); !call.done() && Time::Real() - heardAt < kSilenceSeconds;) {
            if (call.body().size() > received) heardAt = Time::Real();
            received = call.body().size();
            if (track_.state == HUpdateState::Updating) ShowProgress(call.progress());
            co_await NextFrame();
        }
        error_ = call.done() ? call.error() : "the server has fallen silent";
        body_ = call.body();
    }

    void ShowProgress(float ofFile) {
        const auto length = static_cast<double>(track_.updateFiles.at(track_.updatingIndex).length);
        track_.smallProgress = ofFile;
        track_.nowSize = doneBytes_ + static_cast<std::int64_t>(ofFile * length);
        if (track_.totalSize > 0) track_.totalProgress = static_cast<float>(track_.nowSize) / track_.totalSize;
    }

    HUpdateTrackData& track_;
    std::string serverPath_;
    std::int64_t doneBytes_ = 0;
    std::string body_;
    std::string error_;
};

Routine RunUpdate(std::shared_ptr<HUpdateTrackData> track, std::string serverPath) {
    Update update(*track, std::move(serverPath));
    co_await update.Run();
    if (track->onFinish) track->onFinish(*track);
}

}  // namespace

HUpdater& HUpdater::instance() {
    return PerRun<HUpdater>();
}

std::shared_ptr<HUpdateTrackData> HUpdater::BeginUpdate() {
    StopUpdate();
    const auto track = std::make_shared<HUpdateTrackData>();
    run_ = StartRoutineFor(LastingOwner(), RunUpdate(track, GetServerPath()));
    return track;
}

void HUpdater::StopUpdate() {
    run_.Stop();
}

std::string HUpdater::GetServerPath() const {
    return serverUrl.empty() ? HUpdateSetting::instance().serverUrl : serverUrl;
}

}  // namespace quintaro
