#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/signal.h"
#include "island/preview_switch.h"

namespace quintaro {

struct GameData;

/// The hosts of the friends list for the run: the three built-in neighbours, and the signed-in player's friends as
/// the social network last gave them, with their pictures and islands fetched one friend at a time. Nothing of it is
/// saved. A friend whose picture or record could not be fetched is asked again only after the next list of friends.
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
    FBFriendData* GetSingleData(const std::string& id);
    /// The neighbours, then the friends; none before the player signs in.
    std::vector<FBFriendData> friendDatas() const;
    void onFacebookLoggedin(bool success);
    void GetFriendsCallback(const nlohmann::json& reply);
    /// Asks the social network for the picture of the first friend without one, unless a fetch runs.
    void CheckAndLoadPicFormFacebook();
    void LoadPicFormCallBack(const std::string& id, Picture texture);
    /// Asks the data server for the saved record of the first friend without an island, unless a fetch runs.
    void CheckAndDownloadFormNetWork();
    void GetNetDataCallback(const std::string& id, const std::optional<GameData>& record);
    /// Takes a fetched record into the host: their level, and their island (an empty one when it cannot be read).
    static void TakeRecord(FBFriendData& host, const GameData& record);
    /// Whether the host already stands on the player's island.
    static bool IsInvited(const FBFriendData& host);

    /// The neighbours' levels, by number.
    static constexpr int kNeighbourLevels[] = {166, 534, 1021};

    /// Raised when a friend's picture or record arrives, or the friends change.
    Signal<> changed;

private:
    /// The first friend of the last list who lacks what `has` looks for and has not failed to get it.
    std::optional<std::string> NextToFetch(bool (*has)(const FBFriendData&), const std::set<std::string>& failed) const;

    bool isWaitingLogin = false;
    std::string mPlayerFBID;
    std::map<std::string, FBFriendData> m_FriendsDic;
    std::vector<std::string> m_FriendsList;
    std::vector<FBFriendData> m_NPCList;
    std::optional<std::string> mNowLoadingData, mNowNetData;
    std::set<std::string> failedPictures_, failedRecords_;
};

/// A visited island without ground and buildings gets the configured start island.
void CheckislandEmptyState(BHArchiveEntity& archive);

}  // namespace quintaro
