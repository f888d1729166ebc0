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
    /// The text of a downloaded level file such as "12.txt", or `kNoFile` when there is none or it cannot be played:
    /// downloads are not verified, and garbage must not take the place of a sound built-in level. A refusal is logged
    /// with its reason.
    static std::string SynReadLevel(const std::string& name);
    /// Extends the level total by the playable level files already on the device that follow it; once per run.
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
