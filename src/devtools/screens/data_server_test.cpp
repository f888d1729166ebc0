/*
 * Sends single requests to the data server and writes each reply to the screen as a line of text.
 * `Start` swaps the signed-in account for the test account and `OnDestroy` swaps it back, so the
 * requests in between are made under the test account. Six buttons only set a switch that `Update`
 * turns into a request, while the rest send theirs directly. Replies arrive in callbacks wrapped
 * by `WhileAlive`, because the screen may be gone by then.
 */
#include "devtools/screens/data_server_test.h"

#include <nlohmann/json.hpp>

#include "core/util/wall_clock.h"
#include "engine/engine.h"
#include "platform/server/data_client.h"
#include "platform/server/records.h"
#include "platform/while_alive.h"

namespace quintaro {
namespace {

using DataNetManager::ReplyText;
using DataNetResult::SUCCESS;
using namespace DataNet::ActivityDao;
using Group = std::optional<std::vector<ActivityGroupUserData>>;

constexpr const char* kTestAlias = "这是昵称";
// The event requests send these fixed values rather than the screen's editable fields. Level and
// score have two values each: 1 and 99 go out together in `SetActivityUserAllData`, while 2 and
// 998 go out alone in `SetActivityUserLv` and `SetActivityUserScore`.
constexpr int kTestEventLevel = 1;
constexpr int kTestEventScore = 99;
constexpr const char* kTestEventData = "xrfer";
constexpr int kTestScore = 998;
constexpr int kTestLevel = 2;
const std::vector<ActivityGroupSearchConditionEntity> kTestConditions = {{1, 4}, {2, 5}};

// The records as the server writes them.
std::string ToJson(const ActivityInfoEntity& record) {
    // Each inner list is a pair that begins with a string, which makes the JSON library build an
    // object rather than an array of arrays.
    return Json{{"beginTime", record.beginTime},
                {"activeEndTime", record.activeEndTime},
                {"giftEndTime", record.giftEndTime},
                {"nowTime", record.nowTime}}
        .dump();
}

std::string ToJson(const ActivityUserDataEntity& record) {
    return Json{{"userId", record.userId},
                {"lv", record.lv},
                {"score", record.score},
                {"data", record.data},
                {"receiveGiftTime", record.receiveGiftTime},
                {"joinTime", record.joinTime}}
        .dump();
}

std::string ToJson(const ActivityGroupUserData& record) {
    return Json{{"userId", record.userId}, {"alias", record.alias}, {"score", record.score}, {"data", record.data}}
        .dump();
}

// Pads with zeros to a fixed width: 5 March 2024, 7:04:09 becomes "2024-03-05 07:04:09".
std::string TimeText(const DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

}  // namespace

REGISTER_COMPONENT(DataNetTest);

void DataNetTest::Bind(Binder& bind) {
    TestScreen::Bind(bind);
    bind.Field("userId", userId);
    bind.Field("dataId", dataId);
    bind.Field("data", data);
    bind.Field("viewContent", viewContent);
    bind.Field("viewContact", viewContact);
    bind.Field("version", version);
    bind.Field("appId", appId);
    bind.Field("debugSetData", debugSetData);
    bind.Field("debugGetData", debugGetData);
    bind.Field("debugGetDateTime", debugGetDateTime);
    bind.Field("debugSendView", debugSendView);
    bind.Field("debug", debug);
    bind.Field("debugCheckVersion", debugCheckVersion);
    bind.Action("GetData", &DataNetTest::AskGetData);
    bind.Action("SetData", &DataNetTest::AskSetData);
    bind.Action("GetDateTime", &DataNetTest::AskGetDateTime);
    bind.Action("SendView", &DataNetTest::AskSendView);
    bind.Action("GetUserAlias", &DataNetTest::AskGetUserAlias);
    bind.Action("CheckVersion", &DataNetTest::AskCheckVersion);
    bind.Field("usersInfoIds", usersInfoIds);
    bind.Action("SetUserAlias", &DataNetTest::SetUserAlias);
    bind.Action("GetActivityInfo", &DataNetTest::GetActivityInfo);
    bind.Action("GetActivityUserData", &DataNetTest::GetActivityUserData);
    bind.Action("SetActivityUserAllData", &DataNetTest::SetActivityUserAllData);
    bind.Action("SetActivityUserScore", &DataNetTest::SetActivityUserScore);
    bind.Action("SetActivityUserLv", &DataNetTest::SetActivityUserLv);
    bind.Action("GetActivityGift", &DataNetTest::GetActivityGift);
    bind.Action("GetActivityGroupData", &DataNetTest::GetActivityGroupData);
    bind.Action("GetActivityUsersInfo", &DataNetTest::GetActivityUsersInfo);
}

void DataNetTest::Start() {
    TestScreen::Start();
    // The current account must be read before `Login` replaces it, or `OnDestroy` would have only
    // the test account to return to.
    playerId_ = DataNetManager::userId();
    DataNetManager::Login(userId);
    Say(fmt::format("Signed in as {}", userId));
}

void DataNetTest::OnDestroy() {
    // The id is empty if `Start` never ran or found no account signed in; no login is made then.
    if (!playerId_.empty()) DataNetManager::Login(playerId_);
}

// The order of these lines is the order of sending: if reading and writing are both asked for
// before the same frame, the read request goes out first. Each switch is cleared before its
// request, so a press sends one request, and further presses before that frame add none.
void DataNetTest::Update() {
    if (std::exchange(debugGetData, false)) GetData();
    if (std::exchange(debugSetData, false)) SetData();
    if (std::exchange(debugGetDateTime, false)) GetDateTime();
    if (std::exchange(debugSendView, false)) SendView();
    if (std::exchange(debug, false)) GetUserAlias();
    if (std::exchange(debugCheckVersion, false)) CheckVersion();
}

// Both outcomes show the reply's text, with a missing text shown as empty; only a failure shows
// the code as well.
void DataNetTest::GetData() {
    DataNetManager::GetData(dataId, WhileAlive(this, [this](int code, const ReplyText& text) {
                                if (code == SUCCESS) return Say(fmt::format("获取数据:{}", text.value_or("")));
                                Say(fmt::format("{}:{}", code, text.value_or("")));
                            }));
}

void DataNetTest::SetData() {
    DataNetManager::SetData(dataId, data,
                            WhileAlive(this, [this](int code) { Say(fmt::format("设置数据:{}", code)); }));
}

void DataNetTest::GetDateTime() {
    DataNetManager::GetDateTime(WhileAlive(this, [this](int code, const DateTime& time) {
        // The time is formatted only on success; a failure reports the code alone.
        if (code == SUCCESS) return Say(fmt::format("获取服务器时间成功:{}", TimeText(time)));
        Say(fmt::format("获取服务器时间失败:{}", code));
    }));
}

void DataNetTest::SendView() {
    DataNetManager::SendView(appId, viewContent, viewContact, WhileAlive(this, [this](int code) {
                                 Say(code == SUCCESS ? "提交评论成功" : "提交评论失败");
                             }));
}

// Asks about whichever account is signed in at the press. The field `userId` is read only in
// `Start`, so editing it later does not change whose alias is fetched.
void DataNetTest::GetUserAlias() {
    UserInfoDao::GetAlias(DataNetManager::userId(), WhileAlive(this, [this](int code, const ReplyText& alias) {
                              Say(fmt::format("获取昵称:{},{}", code, alias.value_or("")));
                          }));
}

// Shows the code beside the answer, so that a failed request can be told from a version that is
// not current.
void DataNetTest::CheckVersion() {
    VersionDao::Check(appId, version, WhileAlive(this, [this](int code, bool isCurrent) {
                          Say(fmt::format("检测版本号结果,code:{},result:{}", code, isCurrent));
                      }));
}

void DataNetTest::SetUserAlias() {
    UserInfoDao::SetAlias(DataNetManager::userId(), kTestAlias,
                          WhileAlive(this, [this](int code) { Say(fmt::format("设置昵称:{}", code)); }));
}

void DataNetTest::GetActivityInfo() {
    // The full qualification is needed: inside the class the plain name would find this method
    // itself, not the request function. Success is judged by whether a record came, and the code
    // is shown only without one.
    DataNet::ActivityDao::GetActivityInfo(
        WhileAlive(this, [this](int code, const std::optional<ActivityInfoEntity>& info) {
            if (info) return Say(fmt::format("获取活动信息:{}", ToJson(*info)));
            Say(fmt::format("获取活动信息失败:{}", code));
        }));
}

void DataNetTest::GetActivityUserData() {
    DataNet::ActivityDao::GetUserData(
        WhileAlive(this, [this](int code, const std::optional<ActivityUserDataEntity>& data) {
            if (data) return Say(fmt::format("获取活动当前用户信息:{}", ToJson(*data)));
            Say(fmt::format("获取活动当前用户信息失败:{}", code));
        }));
}

// Sends level, score and data in one request, where the next two methods send a single value each.
void DataNetTest::SetActivityUserAllData() {
    DataNet::ActivityDao::SetUserAllData(
        kTestEventLevel, kTestEventScore, kTestEventData,
        WhileAlive(this, [this](int code) { Say(fmt::format("设置活动当前用户信息:{}", code)); }));
}

void DataNetTest::SetActivityUserScore() {
    DataNet::ActivityDao::SetUserScore(
        kTestScore, WhileAlive(this, [this](int code) { Say(fmt::format("设置活动当前用户分数:{}", code)); }));
}

void DataNetTest::SetActivityUserLv() {
    DataNet::ActivityDao::SetUserLv(
        kTestLevel, WhileAlive(this, [this](int code) { Say(fmt::format("设置活动当前用户等级:{}", code)); }));
}

void DataNetTest::GetActivityGift() {
    DataNet::ActivityDao::ReceiveGift(
        WhileAlive(this, [this](int code) { Say(fmt::format("领取活动奖励:{}", code)); }));
}

void DataNetTest::GetActivityGroupData() {
    DataNet::ActivityDao::GetGroupData(kTestConditions, WhileAlive(this, [this](int code, const Group& members) {
                                           ShowGroup("获取活动分组信息", code, members);
                                       }));
}

// Sends the ids as they stand in the field at the press, and shares its title and its output with
// `GetActivityGroupData`.
void DataNetTest::GetActivityUsersInfo() {
    DataNet::ActivityDao::GetUsersInfo(usersInfoIds, WhileAlive(this, [this](int code, const Group& members) {
                                           ShowGroup("获取活动分组信息", code, members);
                                       }));
}

// No list at all means failure and gives one line with the code. An empty list counts as success
// and gives the title alone; two members give three lines.
void DataNetTest::ShowGroup(const char* title, int code, const Group& members) {
    if (!members) return Say(fmt::format("{}失败:{}", title, code));
    Say(fmt::format("{}:", title));
    for (const ActivityGroupUserData& member : *members) Say(ToJson(member));
}

}  // namespace quintaro
