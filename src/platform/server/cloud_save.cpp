/*
 * Moves progress between the save and the data server. A fetch leaves its outcome in _syncResult
 * and _gameData; the decision at login, the restore and the comparing upload work from these, so
 * the fetch has to end before them. _gameData is filled only after a complete read. The
 * IsNewRecord flag in the save decides whether an upload may skip the comparison. A restore
 * replaces the whole save, once the island data has been unpacked.
 */
#include "platform/server/cloud_save.h"

#include <tuple>

#include "core/island/island_store.h"
#include "core/save/game_data.h"
#include "core/skins/skin_config.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/io/prefs.h"
#include "engine/scene/app.h"
#include "platform/codecs/text_codecs.h"
#include "platform/server/data_client.h"
#include "platform/server/island_envelope.h"
#include "platform/settings.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using DataNetManager::ReplyText;
using DataNetResult::SUCCESS;
using enum SyncResult;

/// A shorter text, such as "{}", is the server's way of having nothing.
constexpr std::size_t kShortestRecord = 10;

struct Fetched {
    SyncResult result = SyncFail;
    /// After a parse error, as far as it could be read.
    std::optional<GameData> record = std::nullopt;
};

// Three outcomes besides success: a failed request gives SyncFail without a record, a very short
// text NoData, and an unreadable one SyncFail with the part read so far. Callers therefore go by
// the result and not by whether a record is there.
Fetched ReadFetched(int code, const ReplyText& text) {
    if (code != SUCCESS || !text) {
        Log::Info("No player record came from the data server (code {})", code);
        return {SyncFail};
    }
    if (text->size() < kShortestRecord) return {NoData};
    Fetched fetched{SyncSuccess, GameData{}};
    try {
        ReadCloudRecord(*text, *fetched.record);
    } catch (const std::exception& error) {
        Log::Warning("A player record cannot be read: {}", Excerpt(error.what()));
        fetched.result = SyncFail;
    }
    return fetched;
}

GameData RecordOfSave() {
    GameData record;
    record.LastLevel = getLastLevel();
    record.PlayerGold = GetPlayerGold();
    record.ToolHammer = getToolCount(M_Tool_Type::Hammer);
    record.ToolFlyBroom = getToolCount(M_Tool_Type::FlyBroom);
    record.ToolMagicCap = getToolCount(M_Tool_Type::MagicCap);
    record.GoldenPigCoinNum = GetGoldenPigCoinNum();
    record.IsGoldPigBuy = GetIsDestroyGoldenPigBtn();
    for (int level = 1; level < record.LastLevel; ++level) record.LevelStars.push_back(getLevelStar(level));
    record.OwnSkinsSaveInfoStr = Skin_Config::Inst().GetOwnSkinInfoForSaveData();
    record.IslandData = PreviewSwtichInterface::GetIslandCompeleteData();
    record.mBuildModeNewTips = BuildModeNewTips();
    record.mTataGumTips = TatagumTips();
    return record;
}

// Only sets values, so ForgetProgress has to run first; otherwise stars of levels beyond the
// record's list would survive.
void WriteToSave(const GameData& record) {
    setLastLevel(record.LastLevel);
    SetPlayerGold(record.PlayerGold);
    SetIsDestroyGoldenPigBtn(record.IsGoldPigBuy);
    SetGoldenPigCoinNum(record.GoldenPigCoinNum);
    ResetTool(M_Tool_Type::Hammer, record.ToolHammer);
    ResetTool(M_Tool_Type::FlyBroom, record.ToolFlyBroom);
    ResetTool(M_Tool_Type::MagicCap, record.ToolMagicCap);
    for (int level = 1; const int stars : record.LevelStars) setLevelStar(level++, stars);
    ConstructUnFullStarLevelData();
    // Only the skins of the catalogue: a record from elsewhere may name any number of others.
    Skin_Config::Inst().SetOwnSkinsFromSaveData(record.OwnSkinsSaveInfoStr);
    SetBuildModeNewTips(record.mBuildModeNewTips);
    SetTatagumTips(record.mTataGumTips);
    SetIsNewItemUnlock(1);
    SetGameMapID(GetMapIdFromMapLevel(record.LastLevel));
    SetIsFirstOpenGame(false);
}

}  // namespace

void ForgetProgress(RestoreAccount account) {
    const std::string id = GetFBID();
    const int vipState = GetVIPState();
    Prefs().DeleteAll();
    if (account == RestoreAccount::Keep) {
        // Writing the same id as account and as owner of the progress makes IsProgressForeign
        // false afterwards.
        SetFBID(id);
        SetPlayerFBID(id);
    }
    SetVIPState(vipState);
    if (IsVIPPlayer()) SetIsPlayAds(false);
    SetIsPrivacyProvided(true);
    // The island in memory would otherwise be saved again into the fresh game.
    VIdideData::instance().ReLoad();
}

LF_SDKServerHelper& LF_SDKServerHelper::Instance() {
    return PerRun<LF_SDKServerHelper>();
}

void LF_SDKServerHelper::Init() {
    Log::Debug("The saved social id is {}", MaskId(GetFBID()));
    DataNetManager::Init("", GetFBID());
}

bool LF_SDKServerHelper::IsProgressForeign() {
    // An empty owner means that the progress belongs to no account yet, and that does not count as
    // foreign.
    return !PlayerFBID().empty() && PlayerFBID() != GetFBID();
}

// Signed out, the callback runs before this returns; otherwise the server's answer runs it. Either
// way the result and the record are set first, so the callback may read them.
void LF_SDKServerHelper::CheckPlayerDataFromServer(std::function<void()> callback) {
    if (!DataNetManager::IsPlayerLogin()) {
        _gameData.reset();
        _syncResult = NoData;
        if (callback) callback();
        return;
    }
    const std::string askedFor = DataNetManager::userId();
    DataNetManager::GetData(LF_SDK_GAMEDATA_ID, [this, askedFor, callback](int code, const ReplyText& text) {
        // The record of an account that has signed out meanwhile says nothing about the present one.
        const Fetched fetched = askedFor == DataNetManager::userId() ? ReadFetched(code, text) : Fetched{};
        _syncResult = fetched.result;
        _gameData = fetched.result == SyncSuccess ? fetched.record : std::nullopt;
        if (callback) callback();
    });
}

void LF_SDKServerHelper::CheckPlayerDataFromServerWhileLogin(std::function<void(DataExecuteType)> callback) {
    CheckPlayerDataFromServer([this, callback] {
        const DataExecuteType decision = DecideAfterFetch();
        if (callback) callback(decision);
    });
}

DataExecuteType LF_SDKServerHelper::DecideAfterFetch() const {
    using enum DataExecuteType;
    const bool foreign = IsProgressForeign();
    // The server's record is offered when the save belongs to another account or lags behind:
    // level 12 here against 15 there. At equal levels the player's own save is kept, even if the
    // coins differ.
    if (_gameData && (foreign || getLastLevel() < _gameData->LastLevel)) {
        // Until the player has chosen, no upload may pass without comparing.
        SetIsNewRecord(false);
        return SyncServerData;
    }
    // With a record that the save has caught up with, later uploads may go without comparing; with
    // none, the next upload fetches again first.
    SetIsNewRecord(_gameData.has_value());
    if (!foreign) return KeyCurrentData;
    // Foreign progress and no record: only a definite NoData starts a new game, since a failed
    // fetch could be hiding a record.
    return _syncResult == SyncFail ? LoginFailed : StartANewGame;
}

void LF_SDKServerHelper::SyncPlayerData(const std::function<void(bool)>& callback) {
    const bool restored = _gameData && RestoreRecord(*_gameData, RestoreAccount::Keep);
    if (!_gameData) Log::Warning("The progress was not restored: no record was fetched");
    if (callback) callback(restored);
}

bool LF_SDKServerHelper::RestoreRecord(const GameData& record, RestoreAccount account) {
    try {
        // Everything that outside data can make fail comes before the first change.
        std::optional<BHArchiveEntity> island;
        if (!record.IslandData.empty()) island = PreviewSwtichInterface::DecompressData(record.IslandData);
        if (island) VIdideDao::KeepToLevelsWon(*island, record.LastLevel);

        ForgetProgress(account);
        WriteToSave(record);
        // Replaces the island that ForgetProgress reloaded from the emptied save, so it has to
        // come after it; a record without island data keeps that fresh one.
        if (island) VIdideData::instance().ReLoadFromNet(std::move(*island));
        VIdideDao::MarkChanged();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The progress was not restored: {}", Excerpt(error.what()));
        return false;
    }
}

bool LF_SDKServerHelper::MayUpload() {
    // The signed-in account has to be the one in the save, and the progress must not be another's;
    // otherwise one player's record would overwrite another's.
    return DataNetManager::IsPlayerLogin() && DataNetManager::userId() == GetFBID() && !IsProgressForeign();
}

void LF_SDKServerHelper::SetPlayerDataToServer() {
    if (!MayUpload()) return;
    if (IsNewRecord()) return DoSetPlayerDataToServer();
    CheckPlayerDataFromServer([this] { UploadIfNewer(); });
}

void LF_SDKServerHelper::UploadIfNewer() {
    // Asked again, because the account may have changed while the fetch was running.
    if (!MayUpload()) return;
    // With nothing on the server there is nothing to compare. The flag waits for a successful
    // upload, so that a failed one is followed by another comparison.
    if (_syncResult == NoData) return DoSetPlayerDataToServer([] { SetIsNewRecord(true); });
    if (!_gameData) return;
    // Compares the level first and the coins only at equal levels: a server record of level 10
    // with 500 coins stops an upload of level 10 with 400, but not one of level 11 with none. An
    // equal record is not sent again.
    if (std::tuple(_gameData->LastLevel, _gameData->PlayerGold) >= std::tuple(getLastLevel(), GetPlayerGold())) return;
    DoSetPlayerDataToServer();
    SetIsNewRecord(true);
}

void LF_SDKServerHelper::DoSetPlayerDataToServer(std::function<void()> callback) {
    DataNetManager::SetData(LF_SDK_GAMEDATA_ID, GetGameData(), [callback](int code) {
        Log::Info("The upload of the player record ended with code {}", code);
        if (code == SUCCESS && callback) callback();
    });
}

std::string LF_SDKServerHelper::GetGameData() const {
    return WriteCloudRecord(RecordOfSave());
}

void LF_SDKServerHelper::SendComment(std::string_view content, int starCount) {
    const PlatformConfig& app = PlatformConfig::instance();
    // The wording is what the people who read the server's feedback expect.
    const std::string text = fmt::format("玩家等级: {};设备：{};语言：{};评星数: {} ;反馈信息：{}", getLastLevel(),
                                         app.deviceModel, App::Locale(), starCount, content);
    // Without a saved id the feedback goes out under the default one.
    const std::string contact = GetFBID().empty() ? DataNetManager::DEFAULT_USER_ID : GetFBID();
    DataNetManager::SendView(app.productName, text, contact,
                             [](int code) { Log::Info("Sending the feedback ended with code {}", code); });
}

void LF_SDKServerHelper::CheckOtherPlayerDataFromServer(std::string_view userId,
                                                        std::function<void(const std::optional<GameData>&)> callback) {
    DataNetManager::GetOtherPlayerData(LF_SDK_GAMEDATA_ID, userId, [callback](int code, const ReplyText& text) {
        // A record read only in part would replace a progress by half of another.
        const Fetched fetched = ReadFetched(code, text);
        // An empty optional covers a failed request, an empty answer and an unreadable record
        // alike. The player's own _gameData and _syncResult are left alone.
        if (callback) callback(fetched.result == SyncSuccess ? fetched.record : std::nullopt);
    });
}

void LF_SDKServerHelper::test_SendPlayerDataToServer(std::string_view userId) {
    DataNetManager::SetPlayerData(userId, LF_SDK_GAMEDATA_ID, GetGameData(),
                                  [](int code) { Log::Warning("The test upload ended with code {}", code); });
}

}  // namespace quintaro
