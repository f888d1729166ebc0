/*
 * Joins the content update to the game: it starts the update, extends the level total by
 * downloaded levels, and words progress and outcome for display. `Instance` starts an update when
 * there is no track yet, and the updater then fills in the shared `track` frame by frame. Reading
 * goes through `HUpdateFileReader`, with `kNoFile` standing for every failure. Level files must
 * also parse and be playable before they are handed out.
 */
#include "platform/content/hot_update_info.h"

#include <utility>

#include "core/levels/level_file.h"
#include "core/levels/playable.h"
#include "core/tuning/vals.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "platform/content/content_files.h"
#include "platform/content/file_reader.h"
#include "platform/content/updater.h"

namespace quintaro {
namespace {

// Steps up by 1024: 512 gives "512B", 1536 gives "1.5KB" and 2621440 gives "2.5MB". Exactly
// 1048576 still reads "1024.0KB", as megabytes begin only above that.
std::string SizeText(std::int64_t bytes) {
    constexpr double kKilo = 1024;
    const double kilobytes = static_cast<double>(bytes) / kKilo;
    if (kilobytes < 1) return fmt::format("{}B", bytes);
    return kilobytes > kKilo ? fmt::format("{:.1f}MB", kilobytes / kKilo) : fmt::format("{:.1f}KB", kilobytes);
}

// Called once the update has ended. The server path is tested first because an update without a
// server also ends in the error state, which would otherwise be logged as a failure.
void LogOutcome(const HUpdateTrackData& update) {
    // Without a content server there is nothing to update, and nothing to tell.
    if (HUpdater::instance().GetServerPath().empty()) return;
    if (update.state == HUpdateState::Error) return Log::Warning("The content update failed: {}", update.error);
    if (!update.updateFiles.empty()) Log::Info("The content update brought {} files", update.updateFiles.size());
}

/// Reads a list file and words what came of it.
std::string ListFileText(std::string_view which, const std::optional<std::string>& list) {
    Log::Info("正在读取{}", which);
    const std::string text =
        list ? fmt::format("完成{}读取:{}", which, *list) : fmt::format("读取{}读取出错:there is none", which);
    Log::Info("{}", text);
    return text;
}

}  // namespace

HotUpdateInfo& HotUpdateInfo::Instance() {
    HotUpdateInfo& holder = PerRun<HotUpdateInfo>();
    if (!holder.track) holder.BeginUpdate();
    return holder;
}

// The updater stops any update under way and hands out a new track, so a pointer kept from before
// no longer moves. Setting `onFinish` afterwards is in time: the update waits at least one frame
// before it can end.
void HotUpdateInfo::BeginUpdate() {
    track = HUpdater::instance().BeginUpdate();
    track->onFinish = LogOutcome;
}

std::string HotUpdateInfo::SynRead(const std::string& name) {
    return HUpdateFileReader::SynReadFile(name).value_or(kNoFile);
}

std::string HotUpdateInfo::SynReadLevel(const std::string& name) {
    const std::string text = SynRead(name);
    // The comparison is by text, so a file that holds just "0" also counts as missing.
    if (text == kNoFile) return text;
    const ParsedLevel parsed = ParseLevel(text);
    // Empty means playable; otherwise this holds either the reason the level cannot be played or
    // the line where parsing failed.
    const std::string refusal = parsed.level ? WhyUnplayable(*parsed.level)
                                             : fmt::format("line {}: {}", parsed.error.line, parsed.error.message);
    if (refusal.empty()) return text;
    Log::Warning("The downloaded {} is refused, as it is not a level that can be played: {}", name, refusal);
    return kNoFile;
}

void HotUpdateInfo::HotUpdateLevelsCount() {
    // The flag is set before the search, so a call that finds nothing also uses up the run's one
    // attempt.
    if (std::exchange(_update_hot_levels, true)) return;
    Vals& vals = Vals::Inst();
    // Counts on from the current total and stops at the first gap: with 100 levels and the files
    // 101, 102 and 104, the total becomes 102. A refused level ends the count like a missing one.
    int total = vals._totalLevelCount;
    while (SynReadLevel(fmt::format("{}.txt", total + 1)) != kNoFile) ++total;
    if (total == vals._totalLevelCount) return;
    vals.SetTotalLevelCount(total);
    vals.AddLevelCountPerMap();
    Log::Info("With the downloaded levels there are {}", total);
}

void HotUpdateInfo::AsyReadAll() {
    HUpdateFileReader::AsynReadAllFiles([] { Log::Info("Every downloaded file has been read"); });
}

void HotUpdateInfo::ClearAllAsynLoad() {
    HUpdateFileReader::UnLoadAll();
}

std::string HotUpdateInfo::ReadStreamingFile() {
    return ListFileText("StreamingFile", InfoFileUtil::BuiltInList());
}

std::string HotUpdateInfo::ReadPersistentDataPathFile() {
    return ListFileText("PersistentDataPathFile", InfoFileUtil::DownloadedList());
}

std::string HotUpdateInfo::ProgressText(const HUpdateTrackData& update) {
    // Until the server's list has been compared there are no files or sizes to show, so a general
    // line stands in.
    if (update.state != HUpdateState::Updating) return "正在读取配置文件信息...";
    constexpr float kPercent = 100;
    // `updatingIndex` counts from zero: index 2 of 10 files at a total progress of 0.25 shows
    // "25.0%" and "3/10".
    return fmt::format("正在更新({:.1f}%):{}/{}({}/{})", update.totalProgress * kPercent, update.updatingIndex + 1,
                       update.updateFiles.size(), SizeText(update.nowSize), SizeText(update.totalSize));
}

std::string HotUpdateInfo::OutcomeText(const HUpdateTrackData& update) {
    // The error is tested before the empty file list, since an update that fails on the server's
    // list has chosen no files and would otherwise read as nothing to update.
    if (update.state == HUpdateState::Error) return fmt::format("更新出错了:{}", update.error);
    if (update.updateFiles.empty()) return "无可更新的内容";
    const std::size_t files = update.updateFiles.size();
    // An update completes only after every chosen file is stored, so the same count serves as done
    // and as total.
    return fmt::format("完成更新:{}/{}(共{})", files, files, SizeText(update.totalSize));
}

}  // namespace quintaro
