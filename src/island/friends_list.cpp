/*
 * Keeps the list of hosts whose islands can be visited: three built-in neighbours and the player's
 * friends from the social network. A login leads to a friends request, whose reply fills
 * m_FriendsList (the order) and m_FriendsDic (the entries). Two independent chains then fetch
 * pictures and island records, one request at a time each, and every answer starts the next
 * request. Callbacks reach the object through instance(), and changed() is called after each step
 * that alters what is listed.
 */
#include "island/friends_list.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

#include "core/island/island_store.h"
#include "core/island/map_config.h"
#include "core/save/identity.h"
#include "core/text/language_util.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "platform/native/facade.h"
#include "platform/native/sdk_agent.h"
#include "platform/server/cloud_save.h"
#include "platform/server/island_envelope.h"

namespace quintaro {
namespace {

constexpr int kPictureSide = 120;

/// A member read as text, whether the network sent a text or a number.
std::string TextOf(const nlohmann::json& object, const char* member) {
    // The number 42 comes back as "42"; a missing member, or one of another type, gives an empty
    // text.
    if (!object.is_object() || !object.contains(member)) return {};
    const nlohmann::json& value = object.at(member);
    return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : std::string();
}

}  // namespace

FBFriendLogic& FBFriendLogic::instance() {
    return PerRun<FBFriendLogic>();
}

FBFriendLogic::FBFriendLogic() {
    Init();
}

void FBFriendLogic::Init() {
    isWaitingLogin = false;
    mNowLoadingData.reset();
    CreateNPCs();
}

void FBFriendLogic::CreateNPCs() {
    m_NPCList.clear();
    // Numbers start at 1 because IsInvited takes index 0 to mean a friend from the network.
    // Neighbour 1 is named by "fb_neighbour_1" and takes the level at place 0.
    for (int number = 1; number <= 3; ++number) {
        m_NPCList.push_back(
            {.mNPCIndex = number,
             .mFBname = LanguageUtil::instance().DirectGetByKey("fb_neighbour_" + std::to_string(number)),
             .mLevel = kNeighbourLevels[number - 1]});
    }
}

bool FBFriendLogic::isLoginFacebook() const {
    return Aux_CorvaneAndroid::Instance().isFBLoggedIn();
}

void FBFriendLogic::Login() {
    // Set before the call, so that an answer arriving within it is not overwritten.
    isWaitingLogin = true;
    Aux_CorvaneAndroid::Instance().FBLogin([](bool success) { instance().onFacebookLoggedin(success); });
}

void FBFriendLogic::onFacebookLoggedin(bool success) {
    isWaitingLogin = false;
    if (success) {
        mPlayerFBID = M_GameData::GetFBID();
        if (!isHaveFriends()) GetFriends();
    }
    // A failed login gives the login button back.
    changed();
}

void FBFriendLogic::GetFriends() {
    LF_SDKAgent::Instance().GetFriends([](const nlohmann::json& reply) { instance().GetFriendsCallback(reply); });
}

void FBFriendLogic::GetFriendsCallback(const nlohmann::json& reply) {
    // The order and the failures start afresh, which gives failed fetches another try.
    // m_FriendsDic is kept, so pictures and records already loaded are not fetched again.
    m_FriendsList.clear();
    failedPictures_.clear();
    failedRecords_.clear();
    if (reply.is_object() && reply.contains("data") && reply.at("data").is_array()) {
        std::set<std::string> met;
        for (const nlohmann::json& entry : reply.at("data")) {
            const std::string id = TextOf(entry, "id");
            // An id becomes a picture's file name, so one that is not plain is no friend of ours.
            if (!IsPlainName(id)) {
                Log::Warning("The social network gave a friend id that is not plain");
                continue;
            }
            // A repeated id is listed once.
            if (!met.insert(id).second) continue;
            m_FriendsList.push_back(id);
            // A friend known from an earlier reply keeps the whole old entry, name and picture
            // address included.
            if (m_FriendsDic.contains(id)) continue;
            const nlohmann::json picture =
                entry.is_object() && entry.contains("picture") && entry.at("picture").is_object()
                    ? entry.at("picture").value("data", nlohmann::json::object())
                    : nlohmann::json::object();
            // Text that does not start with a number, or one too large for an int, leaves 0; "120"
            // gives 120.
            const auto number = [&](const char* member) {
                const std::string text = TextOf(picture, member);
                int value = 0;
                std::from_chars(text.data(), text.data() + text.size(), value);
                return value;
            };
            m_FriendsDic[id] = {.mFBID = id,
                                .mFBname = TextOf(entry, "name"),
                                .PicHeight = number("height"),
                                .PicWidth = number("width"),
                                .mIsNeedPic = true,
                                .mTexUrl = TextOf(picture, "url")};
        }
    }
    CheckAndLoadPicFormFacebook();
    CheckAndDownloadFormNetWork();
    changed();
}

// Gives the first listed friend who neither has the item nor failed to get it: with a loaded, b
// failed and c untouched, it answers c. Every listed id must have an entry in m_FriendsDic, or
// at() throws.
std::optional<std::string> FBFriendLogic::NextToFetch(bool (*has)(const FBFriendData&),
                                                      const std::set<std::string>& failed) const {
    for (const std::string& id : m_FriendsList) {
        if (!has(m_FriendsDic.at(id)) && !failed.contains(id)) return id;
    }
    return std::nullopt;
}

void FBFriendLogic::CheckAndLoadPicFormFacebook() {
    // A pending id means a request is under way; its answer carries the chain on.
    if (mNowLoadingData) return;
    mNowLoadingData = NextToFetch([](const FBFriendData& host) { return bool(host.mTexData); }, failedPictures_);
    if (!mNowLoadingData) return;
    LF_SDKAgent::Instance().DoGetDBPicByID(
        *mNowLoadingData, kPictureSide, kPictureSide,
        [id = *mNowLoadingData](Picture texture) { instance().LoadPicFormCallBack(id, texture); });
}

void FBFriendLogic::LoadPicFormCallBack(const std::string& id, Picture texture) {
    // Only the answer to the pending request frees the place; a late one for another id leaves it
    // taken.
    if (mNowLoadingData == id) mNowLoadingData.reset();
    const auto host = m_FriendsDic.find(id);
    if (host != m_FriendsDic.end() && texture) {
        host->second.mTexData = texture;
    } else {
        // Without this mark the next search would pick the same friend again and the chain would
        // never move on.
        failedPictures_.insert(id);
    }
    changed();
    CheckAndLoadPicFormFacebook();
}

void FBFriendLogic::CheckAndDownloadFormNetWork() {
    // Records have their own pending id, so a slow picture does not hold them up.
    if (mNowNetData) return;
    mNowNetData = NextToFetch([](const FBFriendData& host) { return host.mData.has_value(); }, failedRecords_);
    if (!mNowNetData) return;
    LF_SDKServerHelper::Instance().CheckOtherPlayerDataFromServer(
        *mNowNetData,
        [id = *mNowNetData](const std::optional<GameData>& record) { instance().GetNetDataCallback(id, record); });
}

void FBFriendLogic::GetNetDataCallback(const std::string& id, const std::optional<GameData>& record) {
    if (mNowNetData == id) mNowNetData.reset();
    const auto host = m_FriendsDic.find(id);
    if (host != m_FriendsDic.end() && record) {
        TakeRecord(host->second, *record);
    } else {
        failedRecords_.insert(id);
    }
    changed();
    CheckAndDownloadFormNetWork();
}

void FBFriendLogic::TakeRecord(FBFriendData& host, const GameData& record) {
    host.mLevel = record.LastLevel;
    // An empty value is put in first, so the friend counts as fetched even when the record has no
    // island or its data cannot be read. Otherwise NextToFetch would ask for the same record again
    // and again.
    host.mData.emplace();
    if (record.IslandData.empty()) return;
    try {
        host.mData = PreviewSwtichInterface::DecompressData(record.IslandData);
    } catch (const std::exception& error) {
        Log::Warning("A friend's island cannot be read: {}", Excerpt(error.what()));
    }
}

// Null for an unknown id. The built-in neighbours are not found here, since they live only in
// m_NPCList.
const FBFriendData* FBFriendLogic::GetSingleData(const std::string& id) const {
    const auto found = m_FriendsDic.find(id);
    return found == m_FriendsDic.end() ? nullptr : &found->second;
}

FBFriendData* FBFriendLogic::GetSingleData(const std::string& id) {
    const auto found = m_FriendsDic.find(id);
    return found == m_FriendsDic.end() ? nullptr : &found->second;
}

std::vector<FBFriendData> FBFriendLogic::friendDatas() const {
    if (!isLoginFacebook()) return {};
    // Returns copies, neighbours first, then friends in the order of the last reply; changing them
    // does not touch the stored entries.
    std::vector<FBFriendData> hosts = m_NPCList;
    for (const std::string& id : m_FriendsList) hosts.push_back(m_FriendsDic.at(id));
    return hosts;
}

bool FBFriendLogic::IsInvited(const FBFriendData& host) {
    const std::vector<FBPlayerEntity>& invited = VIdideData::Data().fbPlayers.list;
    return std::ranges::any_of(invited, [&](const FBPlayerEntity& record) {
        // Neighbours are matched by their number, since they carry no network id; friends are
        // matched by id.
        return host.mNPCIndex != 0 ? record.mNPCIndex == host.mNPCIndex : record.mFBID == host.mFBID;
    });
}

}  // namespace quintaro

namespace quintaro {

// Fills the archive from the initial data only when it has neither ground nor buildings; a single
// node of either leaves it as it is.
void CheckislandEmptyState(BHArchiveEntity& archive) {
    if (archive.map.ground.Nodes().empty() && archive.map.building.Nodes().empty())
        MapConfig::instance().initData.Init(archive);
}

}  // namespace quintaro
