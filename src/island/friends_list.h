#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "island/preview_switch.h"

namespace quintaro {

/// The hosts of the friends list for the run: the three built-in neighbours, and the signed-in player's friends as
/// the social network last gave them. Nothing of it is saved.
class FBFriendLogic {
public:
    static FBFriendLogic& instance();
    FBFriendLogic();

    void Init();
    void CreateNPCs();
    bool isLoginFacebook() const;
    bool isHaveFriends() const { return !m_FriendsList.empty(); }
    bool isWaiting() const { return isWaitingLogin; }
    void Login();
    void GetFriends();
    const FBFriendData* GetSingleData(const std::string& id) const;
    /// The neighbours, then the friends; none before the player signs in.
    std::vector<FBFriendData> friendDatas() const;
    void onFacebookLoggedin(bool success);
    void GetFriendsCallback(const nlohmann::json& reply);
    /// Whether the host already stands on the player's island.
    static bool IsInvited(const FBFriendData& host);

    /// The neighbours' levels, by number.
    static constexpr int kNeighbourLevels[] = {166, 534, 1021};

private:
    bool isWaitingLogin = false;
    std::string mPlayerFBID;
    std::map<std::string, FBFriendData> m_FriendsDic;
    std::vector<std::string> m_FriendsList;
    std::vector<FBFriendData> m_NPCList;
};

}  // namespace quintaro
