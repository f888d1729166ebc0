#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/server/cloud_record.h"

namespace quintaro {

enum class SyncResult { SyncFail, NoData, SyncSuccess };

/// What the title does with the device's progress after a login.
enum class DataExecuteType {
    StartANewGame,
    KeyCurrentData,
    SyncServerData,
    /// The device holds another account's progress and the server did not say whether this account has any:
    /// change nothing and report that the login failed.
    LoginFailed,
};

/// Whether a wipe of the save keeps the signed-in account.
enum class RestoreAccount { Keep, Forget };

/// Wipes the save but for the account, its subscription and the privacy answer. The fresh game is that account's,
/// unless the account is forgotten too.
void ForgetProgress(RestoreAccount account = RestoreAccount::Keep);

/// Keeps a signed-in player's progress on the data server, and brings it back.
///
/// Answers may take as long as the server's time-out: wrap callbacks that capture `this` in `WhileAlive`.
class LF_SDKServerHelper {
public:
    static constexpr const char* LF_SDK_GAMEDATA_ID = "Data_Quintaro";

    static LF_SDKServerHelper& Instance();

    /// Introduces the saved social id to the data server.
    void Init();
    void CheckPlayerDataFromServerWhileLogin(std::function<void(DataExecuteType)> callback);
    /// Fetches the player's own record, for `SyncPlayerData`.
    void CheckPlayerDataFromServer(std::function<void()> callback);
    /// Replaces the save by the record last fetched, or changes nothing. Calls back before it returns.
    void SyncPlayerData(const std::function<void(bool)>& callback);
    /// Replaces the save by a record, or changes nothing when a part of it cannot be read. The island is written with
    /// the rest at the end of the frame.
    bool RestoreRecord(const GameData& record, RestoreAccount account);
    /// Uploads the progress if it is the signed-in player's and the server's copy is older.
    void SetPlayerDataToServer();
    /// Uploads the progress now; calls back only on success.
    void DoSetPlayerDataToServer(std::function<void()> callback = {});
    /// The record text of the progress on the device.
    std::string GetGameData() const;
    void SendComment(std::string_view content, int starCount);
    /// Another player's record; nothing when none could be read whole.
    void CheckOtherPlayerDataFromServer(std::string_view userId,
                                        std::function<void(const std::optional<GameData>&)> callback);
    void test_SendPlayerDataToServer(std::string_view userId);

    /// Whether the device holds the progress of another account than the one signed in.
    static bool IsProgressForeign();

private:
    DataExecuteType DecideAfterFetch() const;
    static bool MayUpload();
    void UploadIfNewer();

    /// What the last fetch brought; only `SyncSuccess` brings anything.
    std::optional<GameData> _gameData;
    SyncResult _syncResult = SyncResult::SyncFail;
};

}  // namespace quintaro
