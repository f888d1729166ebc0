#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "platform/content/file_list.h"

namespace quintaro {

enum class HUpdateState { ReadingFileInfo, Error, Updating, Complete };

/// The progress of one update.
struct HUpdateTrackData {
    HUpdateState state = HUpdateState::ReadingFileInfo;
    std::string error;
    /// The files to download, and which of them is on its way.
    std::vector<FileData> updateFiles;
    int updatingIndex = 0;
    /// From 0 to 1: of everything, and of the file on its way.
    float totalProgress = 0;
    float smallProgress = 0;
    /// In bytes, as the list claims.
    std::int64_t totalSize = 0;
    std::int64_t nowSize = 0;
    /// Called once, in a later frame, when the state has become `Error` or `Complete`.
    std::function<void(const HUpdateTrackData&)> onFinish;
};

/// Brings the downloaded content up to date with the content server's list, in the background.
///
/// Each file is replaced in one step and the list is stored last, so an update that breaks off is simply taken up
/// again by the next one.
class HUpdater {
public:
    static HUpdater& instance();

    /// Stops an update that is running and starts a new one.
    std::shared_ptr<HUpdateTrackData> BeginUpdate();
    void StopUpdate();
    std::string GetServerPath() const;

    /// Used in place of the setting when not empty.
    std::string serverUrl;

private:
    RoutineHandle run_;
};

}  // namespace quintaro
