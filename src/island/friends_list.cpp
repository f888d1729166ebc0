#include "island/friends_list.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "core/island/island_store.h"
#include "core/save/identity.h"
#include "core/text/language_util.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "platform/native/facade.h"
#include "platform/native/sdk_agent.h"

namespace quintaro {
namespace {

/// A member read as text, whether the network sent a text or a number.
std::string TextOf(const nlohmann::json& object, const char* member) {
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
    CreateNPCs();
}

void FBFriendLogic::CreateNPCs() {
    m_NPCList.clear();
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
    isWaitingLogin = true;
    Aux_CorvaneAndroid::Instance().FBLogin([](bool success) { instance().onFacebookLoggedin(success); });
}

void FBFriendLogic::onFacebookLoggedin(bool success) {
    isWaitingLogin = false;
    if (!success) return;
    mPlayerFBID = M_GameData::GetFBID();
    if (!isHaveFriends()) GetFriends();
}

void FBFriendLogic::GetFriends() {
    LF_SDKAgent::Instance().GetFriends([](const nlohmann::json& reply) { instance().GetFriendsCallback(reply); });
}

void FBFriendLogic::GetFriendsCallback(const nlohmann::json& reply) {
    m_FriendsList.clear();
    if (!reply.is_object() || !reply.contains("data") || !reply.at("data").is_array()) return;
    std::set<std::string> met;
    for (const nlohmann::json& entry : reply.at("data")) {
        const std::string id = TextOf(entry, "id");
        // An id becomes a picture's file name, so one that is not plain is no friend of ours.
        if (!IsPlainName(id)) {
            Log::Warning("The social network gave a friend id that is not plain");
            continue;
        }
        if (!met.insert(id).second) continue;
        m_FriendsList.push_back(id);
        if (!m_FriendsDic.contains(id)) m_FriendsDic[id] = {.mFBID = id, .mFBname = TextOf(entry, "name")};
    }
}

const FBFriendData* FBFriendLogic::GetSingleData(const std::string& id) const {
    const auto found = m_FriendsDic.find(id);
    return found == m_FriendsDic.end() ? nullptr : &found->second;
}

std::vector<FBFriendData> FBFriendLogic::friendDatas() const {
    if (!isLoginFacebook()) return {};
    std::vector<FBFriendData> hosts = m_NPCList;
    for (const std::string& id : m_FriendsList) hosts.push_back(m_FriendsDic.at(id));
    return hosts;
}

bool FBFriendLogic::IsInvited(const FBFriendData& host) {
    const std::vector<FBPlayerEntity>& invited = VIdideData::Data().fbPlayers.list;
    return std::ranges::any_of(invited, [&](const FBPlayerEntity& record) {
        return host.mNPCIndex != 0 ? record.mNPCIndex == host.mNPCIndex : record.mFBID == host.mFBID;
    });
}

}  // namespace quintaro
