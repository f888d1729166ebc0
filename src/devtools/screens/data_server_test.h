#pragma once

#include <optional>
#include <vector>

#include "devtools/screens/test_screen.h"
#include "events/manager/event_dao.h"

namespace quintaro {

/// The data-server test screen: each button fires one request at the data server and shows its outcome. The first
/// six go through switches that the next frame clears and acts on, in a fixed order.
class DataNetTest : public TestScreen {
public:
    void Bind(Binder& bind) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void GetData();
    void SetData();
    void GetDateTime();
    void SendView();
    void GetUserAlias();
    void CheckVersion();
    void SetUserAlias();
    void GetActivityInfo();
    void GetActivityUserData();
    void SetActivityUserAllData();
    void SetActivityUserScore();
    void SetActivityUserLv();
    void GetActivityGift();
    void GetActivityGroupData();
    void GetActivityUsersInfo();

    std::string userId = "quintaro-test-user";
    std::string dataId = "archive";
    std::string data = "dddddd";
    std::string viewContent = "The third chapter is a joy to play.";
    std::string viewContact = "tester@quintaro.example";
    std::string version = "1.0.1";
    std::string appId = "quintaro-test";
    /// Social-network ids whose event records `GetActivityUsersInfo` asks for.
    std::vector<std::string> usersInfoIds = {"100001", "100002", "100003", "100004", "100005", "100006"};

    bool debugSetData = false;
    bool debugGetData = false;
    bool debugGetDateTime = false;
    bool debugSendView = false;
    bool debug = false;
    bool debugCheckVersion = false;

private:
    /// Shows a group's players one a line, after `title`.
    void ShowGroup(const char* title, int code,
                   const std::optional<std::vector<DataNet::ActivityDao::ActivityGroupUserData>>& members);

    /// The player's own account, which the client takes back when the screen goes.
    std::string playerId_;

    void AskGetData() { debugGetData = true; }
    void AskSetData() { debugSetData = true; }
    void AskGetDateTime() { debugGetDateTime = true; }
    void AskSendView() { debugSendView = true; }
    void AskGetUserAlias() { debug = true; }
    void AskCheckVersion() { debugCheckVersion = true; }
};

}  // namespace quintaro
