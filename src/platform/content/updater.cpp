#include "platform/content/updater.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "core/save/progress.h"
#include "core/save/saved_key.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/io/prefs.h"
#include "engine/io/resources.h"
#include "engine/net/http.h"
#include "engine/scene/app.h"
#include "platform/codecs/bytes.h"
#include "platform/codecs/cipher.h"
#include "platform/codecs/form.h"
#include "platform/content/content_files.h"
#include "platform/settings.h"

namespace quintaro {
namespace {

namespace fs = std::filesystem;
using namespace InfoFileUtil;

/// Content is level text. The limit keeps enciphering and writing a file within a frame or two.
constexpr std::int64_t kMaxFileBytes = 1 << 20;
/// A list asks for no more than the game can use: a file for each level that the map can hold, and its tables.
constexpr std::size_t kMostFiles = M_GameData::kLastWorldLevel + 100;
/// All that the game's own content could reach, a few megabytes today, with a wide margin. A list that asks for
/// more is refused whole, and no more than this is ever kept, whatever the server sends.
constexpr std::int64_t kMostContentBytes = std::int64_t{64} << 20;
/// Beyond the room that the save takes, which a write may need twice over, a download leaves this much free.
constexpr std::int64_t kRoomMargin = std::int64_t{2} << 20;
/// A download that brings nothing for this long has failed.
constexpr double kSilenceSeconds = 30;

/// Of a setting that is refused, the log shows no more than this.
constexpr std::size_t kQuotedLength = 40;

constexpr const char* kListError = "拉取服务器配置文件信息出错：";

/// What a folder counts for toward the bound: a block of the disk, as most file systems give one.
constexpr std::int64_t kFolderBytes = 4096;

/// The content version and the digest of the last server list whose files passed the content's bound.
constexpr SavedText kListAtTheBound{"HUpdateListAtTheBound"};

/// Deletes the folders of the content versions other than `kept`, or of all versions when it is empty; answers whether
/// any was deleted. Only folders that the game made go: those whose names are content versions. What else lies in
/// "HUpdate" stays, and nothing is deleted where "HUpdate" is a link.
bool DeleteVersions(std::string_view kept = {}) {
    const fs::path content = LOCAL_DIRECTORY;
    const auto folders = FoldersBelow(App::DataFolder(), content);
    if (!folders) {
        std::error_code error;
        if (fs::is_symlink(App::DataFolder() / content, error)) {
            Log::Warning("The content folder {} is a link: nothing is deleted or written through it",
                         (App::DataFolder() / content).string());
        }
        return false;
    }
    bool deleted = false;
    for (const std::string& folder : *folders) {
        if (folder == kept || !IsSafeVersion(folder)) continue;
        Log::Info("Deleting the content of version {}", folder);
        if (RemoveBelow(App::DataFolder(), content / folder)) {
            deleted = true;
        } else {
            Log::Warning("Old content was not deleted: {}: {}", folder,
                         errno == EXDEV ? "another file system is mounted in it, and the game deletes nothing on it"
                                        : std::strerror(errno));
        }
    }
    return deleted;
}

/// Why a file of the content was not written, just after the write failed.
std::string WriteProblem() {
    if (errno == ENOTDIR || errno == ELOOP) {
        return "a link or a file stands where a folder of the content should be, and the game follows no link there";
    }
    return std::strerror(errno);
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

/// The file's size; none when it is not there.
std::int64_t FileBytes(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

/// What the save needs to go on: room to write it once more, besides what it takes, and a margin.
std::int64_t RoomForTheSave() {
    const std::int64_t saved = FileBytes(App::DataFolder() / "save.db") + FileBytes(App::DataFolder() / "save.db-wal");
    return 2 * saved + kRoomMargin;
}

/// One update, from the list to the last file.
class Update {
public:
    Update(HUpdateTrackData& track, std::string serverPath) : track_(track), serverPath_(std::move(serverPath)) {}

    Routine Run() {
        const bool ownFolder = HasSafeVersion();
        if (ownFolder) DeleteVersions(HUpdateSetting::instance().version);
        co_await NextFrame();
        if (!ownFolder) {
            co_return Abandon(fmt::format("{}the content version \"{}\" names no folder of its own", kListError,
                                          HUpdateSetting::instance().version.substr(0, kQuotedLength)));
        }
        if (serverPath_.empty()) co_return Abandon("No content server is set.");

        co_await Download(INFO_FILE);
        if (!error_.empty()) co_return Abandon(kListError + error_);
        list_ = std::move(body_);
        if (kListAtTheBound.Get() == ListMark()) {
            co_return Abandon(
                fmt::format("{}the list asks for more than the {} bytes that the game's content can reach, "
                            "as an update before found",
                            kListError, kMostContentBytes));
        }
        ChooseFiles(list_);

        for (int i = 0; i < std::ssize(track_.updateFiles) && !failed(); ++i) co_await Fetch(i);
        if (failed()) co_return;
        if (!track_.updateFiles.empty() && !WriteContentFile(INFO_FILE, list_)) {
            co_return Abandon(fmt::format("将服务器文件信息文件写到本地出错:{}", WriteProblem()));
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
        std::optional<std::vector<FileData>> listed = ParseFileCodes(list);
        if (!listed) return Abandon(kListError + std::string("the list cannot be read"));
        if (!std::ranges::all_of(*listed, IsSafeName, &FileData::name)) {
            return Abandon(kListError + std::string("the list names a file outside the content folder, deeper or "
                                                    "longer than the game's content goes, or a draft's"));
        }

        // A folder takes room as a file does.
        std::set<std::string_view> folders;
        for (const FileData& file : *listed) {
            const std::string_view name = file.name;
            for (std::size_t end = name.find('/'); end != std::string_view::npos; end = name.find('/', end + 1)) {
                folders.insert(name.substr(0, end));
            }
        }
        if (const std::size_t named = listed->size() + folders.size(); named > kMostFiles) {
            return Abandon(fmt::format("{}the list names {} files and folders, more than the {} that the game can use",
                                       kListError, named, kMostFiles));
        }
        std::int64_t asked = std::ssize(folders) * kFolderBytes;
        // The folders still to be made take room that what the content takes now does not hold, the version's too.
        const auto isMissing = [](const fs::path& folder) {
            std::error_code error;
            return !fs::is_directory(fs::symlink_status(folder, error));
        };
        const std::int64_t unmade =
            isMissing(VersionFolder()) + std::ranges::count_if(folders, [&](std::string_view folder) {
                return isMissing(VersionFolder() / folder);
            });
        for (FileData& file : *listed) {
            file.length = std::clamp<std::int64_t>(file.length, 0, kMaxFileBytes);
            asked += file.length;
        }
        if (asked > kMostContentBytes) {
            return Abandon(
                fmt::format("{}the list asks for {} bytes, more than the {} that the game's content can reach",
                            kListError, asked, kMostContentBytes));
        }

        const auto local = LocalCodes();
        // What the files that stay take counts against the bound: a server may name other files each time.
        std::int64_t replaced = 0;
        for (FileData& file : *listed) {
            const auto known = local.find(file.name);
            if (known != local.end() && known->second == file.code) continue;
            replaced += FileBytes(GetPersistentDataPath(file.name));
            track_.totalSize += file.length;
            track_.updateFiles.push_back(std::move(file));
            track_.state = HUpdateState::Updating;
        }
        const std::optional<std::int64_t> kept = FolderBytes(VersionFolder());
        if (!kept) {
            return Abandon(
                fmt::format("{}the content on the device cannot be measured: {}", kListError, std::strerror(errno)));
        }
        room_ = kMostContentBytes - (*kept - replaced) - unmade * kFolderBytes;
    }

    /// Why the next file may not be fetched; empty when it may.
    std::string NoRoom() const {
        if (room_ <= 0) return ReachedTheBound();
        std::error_code error;
        const fs::space_info disk = fs::space(App::DataFolder(), error);
        if (error) return {};
        if (static_cast<std::int64_t>(disk.available) < RoomForTheSave() + kMaxFileBytes) {
            return fmt::format("the disk has {} bytes free, which the save needs to go on", disk.available);
        }
        return {};
    }

    Routine Fetch(int index) {
        const FileData& file = track_.updateFiles.at(index);
        track_.updatingIndex = index;
        if (const std::string why = NoRoom(); !why.empty()) {
            if (room_ <= 0) RememberTheBound();
            co_return Abandon(fmt::format("加载服务器文件{}出错:{}", file.name, why));
        }
        const std::int64_t most = std::min(kMaxFileBytes, room_);
        co_await Download(file.name, most);
        if (!error_.empty()) {
            if (tooLong_ && most < kMaxFileBytes) {
                RememberTheBound();
                error_ = ReachedTheBound();
            }
            co_return Abandon(fmt::format("加载服务器文件{}出错:{}", file.name, error_));
        }
        ShowProgress(1);
        doneBytes_ += file.length;
        room_ -= static_cast<std::int64_t>(body_.size());
        Store(file.name);
    }

    static std::string ReachedTheBound() {
        return fmt::format("the content has reached the {} bytes that the game's content can reach", kMostContentBytes);
    }

    /// The version and the server's list, told apart from any other.
    std::string ListMark() const { return HUpdateSetting::instance().version + ' ' + SecurityUtil::Digest(list_); }

    /// A list whose files take more than they said stops at the content's bound, before its end, and is never stored:
    /// it is remembered instead, so that the next update does not fetch the same files again only to stop there.
    void RememberTheBound() const { kListAtTheBound.Set(ListMark()); }

    void Store(const std::string& name) {
        std::string problem;
        try {
            if (WriteContentFile(name, name.ends_with(".txt") ? Encrypt(body_) : body_)) return;
            problem = WriteProblem();
        } catch (const CodecError& error) {
            problem = error.what();
        }
        Abandon(fmt::format("将服务器文件{}写到本地出错:{}", name, problem));
    }

    /// Fills `body_` and `error_`.
    Routine Download(std::string name, std::int64_t most = kMaxFileBytes) {
        HttpRequest request;
        request.url = fmt::format("{}/{}/{}", serverPath_, HUpdateSetting::instance().version, EncodeUrlPath(name));
        request.maxReplyBytes = static_cast<std::size_t>(most);
        const HttpCall call(std::move(request));

        std::size_t received = 0;
        for (double heardAt = Time::Real(); !call.done() && Time::Real() - heardAt < kSilenceSeconds;) {
            if (call.body().size() > received) heardAt = Time::Real();
            received = call.body().size();
            if (track_.state == HUpdateState::Updating) ShowProgress(call.progress());
            co_await NextFrame();
        }
        error_ = call.done() ? call.error() : "the server has fallen silent";
        tooLong_ = call.tooLong();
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
    /// How many more bytes the content may take.
    std::int64_t room_ = kMostContentBytes;
    /// The server's list.
    std::string list_;
    std::string body_;
    std::string error_;
    bool tooLong_ = false;
};

/// Progress comes before content: on a full disk the downloaded content, which can be fetched again, makes room for
/// the save. The next update fetches it anew, once there is room.
bool GiveBackContent() {
    const fs::path folder = App::DataFolder() / LOCAL_DIRECTORY;
    std::error_code error;
    if (fs::is_symlink(folder, error) || !fs::is_directory(folder, error)) return false;
    HUpdater::instance().StopUpdate();
    const std::optional<std::int64_t> before = FolderBytes(folder);
    if (!DeleteVersions()) return false;
    // What was fetched of a list that passed the bound is gone now, and is fetched again.
    kListAtTheBound.Delete();
    // Emptied, the folder goes too; it stays where it holds what the game did not make.
    fs::remove(folder, error);
    const std::optional<std::int64_t> after = FolderBytes(folder);
    Log::Warning("The disk is full: the downloaded content, {}, is deleted to make room for the save",
                 before && after ? fmt::format("{} bytes", *before - *after) : std::string("of a size not known"));
    return true;
}

void GiveBackContentOnAFullDisk() {
    Prefs().AddRoomGiver(GiveBackContent);
}

REGISTER_STARTUP(GiveBackContentOnAFullDisk);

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
