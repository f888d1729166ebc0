#pragma once

#include <memory>
#include <string>

namespace quintaro {

struct HUpdateTrackData;

/// The game's access to content downloaded after release.
class HotUpdateInfo {
public:
    /// What `SynRead` answers for a file that has not been downloaded.
    static constexpr const char* kNoFile = "0";

    /// The first use in a run starts the update, in the background.
    static HotUpdateInfo& Instance();

    void BeginUpdate();
    /// The text of a downloaded file, or `kNoFile`. Never fails.
    static std::string SynRead(const std::string& name);
    /// Extends the level total by the level files already on the device; once per run.
    void HotUpdateLevelsCount();

    /// Reads every downloaded file into the reader's cache; empties that cache.
    void AsyReadAll();
    void ClearAllAsynLoad();
    /// Write the built-in and the downloaded list file to the log, and answer what they wrote.
    static std::string ReadStreamingFile();
    static std::string ReadPersistentDataPathFile();

    /// The words for an update under way, and for how it ended.
    static std::string ProgressText(const HUpdateTrackData& update);
    static std::string OutcomeText(const HUpdateTrackData& update);

    /// The progress of the update.
    std::shared_ptr<HUpdateTrackData> track;

private:
    bool _update_hot_levels = false;
};

}  // namespace quintaro
