#include "platform/content/hot_update_info.h"

#include <utility>

#include "core/tuning/vals.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "platform/content/content_files.h"
#include "platform/content/file_reader.h"
#include "platform/content/updater.h"

namespace quintaro {
namespace {

std::string SizeText(std::int64_t bytes) {
    constexpr double kKilo = 1024;
    const double kilobytes = static_cast<double>(bytes) / kKilo;
    if (kilobytes < 1) return fmt::format("{}B", bytes);
    return kilobytes > kKilo ? fmt::format("{:.1f}MB", kilobytes / kKilo) : fmt::format("{:.1f}KB", kilobytes);
}

void LogOutcome(const HUpdateTrackData& update) {
    if (update.state == HUpdateState::Error) return Log::Info("The content was not updated: {}", update.error);
    Log::Info("The content is up to date: {} new files, {}", update.updateFiles.size(), SizeText(update.totalSize));
}

}  // namespace

HotUpdateInfo& HotUpdateInfo::Instance() {
    HotUpdateInfo& holder = PerRun<HotUpdateInfo>();
    if (!holder.track) holder.BeginUpdate();
    return holder;
}

void HotUpdateInfo::BeginUpdate() {
    track = HUpdater::instance().BeginUpdate();
    track->onFinish = LogOutcome;
}

std::string HotUpdateInfo::SynRead(const std::string& name) {
    return HUpdateFileReader::SynReadFile(name).value_or(kNoFile);
}

void HotUpdateInfo::HotUpdateLevelsCount() {
    if (std::exchange(_update_hot_levels, true)) return;
    Vals& vals = Vals::Inst();
    int total = vals._totalLevelCount;
    while (HUpdateFileReader::IsUpdateFileExists(fmt::format("{}.txt", total + 1))) ++total;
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

void HotUpdateInfo::ReadStreamingFile() {
    Log::Info("The built-in content list: {}", InfoFileUtil::BuiltInList().value_or("there is none"));
}

void HotUpdateInfo::ReadPersistentDataPathFile() {
    Log::Info("The downloaded content list: {}", InfoFileUtil::DownloadedList().value_or("there is none"));
}

}  // namespace quintaro
