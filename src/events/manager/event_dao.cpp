/*
 * Turns each call into one request to the data client and the JSON reply into records. Calls that
 * write go through `Send` and pass on just the code; calls that read go through `Read` or
 * `ReadUsers`, which hand over a fully read result or none. Parsing errors are thrown by the
 * `from_json` functions and turned into `FAILED` in those two readers. No state is kept here
 * between calls.
 */
#include "events/manager/event_dao.h"

#include <nlohmann/json.hpp>

#include "platform/codecs/strict_json.h"
#include "platform/server/data_client.h"

namespace quintaro::DataNet::ActivityDao {
namespace {

using DataNetManager::ReplyText;
using nlohmann::json;

// `at` throws when a member is absent, and the conversion throws on a wrong type, so each field is
// required.
void from_json(const json& in, ActivityInfoEntity& out) {
    out.beginTime = in.at("beginTime");
    out.activeEndTime = in.at("activeEndTime");
    out.giftEndTime = in.at("giftEndTime");
    out.nowTime = in.at("nowTime");
}
// `lv` and `score` must arrive as JSON numbers, although the setters send them as text; a null in
// one of the text fields also fails the read.
void from_json(const json& in, ActivityUserDataEntity& out) {
    out.userId = in.at("userId");
    out.lv = in.at("lv");
    out.score = in.at("score");
    out.data = in.at("data");
    out.receiveGiftTime = in.at("receiveGiftTime");
    out.joinTime = in.at("joinTime");
}
void from_json(const json& in, ActivityGroupUserData& out) {
    out.userId = in.at("userId");
    out.alias = in.at("alias");
    out.score = in.at("score");
    out.data = in.at("data");
}

/// A list travels as an object with the one member "list".
template <class Item>
std::string Wrapped(const std::vector<Item>& items) {
    // The nested braces make an object, not an array: the ids "7" and "9" become
    // {"list":["7","9"]}.
    return json{{"list", items}}.dump();
}
// Both pairs begin with a string, so the library builds an object, such as {"count":5,"lv":12}.
json ToJson(const ActivityGroupSearchConditionEntity& condition) {
    return {{"lv", condition.lv}, {"count", condition.count}};
}

// Puts the player's id ahead of the other fields, read at the moment of the call.
Form WithUser(Form form = {}) {
    form.insert(form.begin(), {"userId", DataNetManager::userId()});
    return form;
}

/// A reply that cannot be read as the record is a failed read.
template <class Record>
void Read(const OnRecord<Record>& callback, int code, const ReplyText& text) {
    if (!callback) return;
    // A success without text passes on the success code with no record, so callers must test the
    // record as well as the code.
    if (code != DataNetResult::SUCCESS || !text) return callback(code, std::nullopt);
    try {
        // Filled locally first, so a reply that breaks off halfway does not hand out a partly
        // filled record.
        Record record;
        from_json(ParseOutsideJson(*text), record);
        callback(code, record);
    } catch (const std::exception&) {
        callback(DataNetResult::FAILED, std::nullopt);
    }
}

// One unreadable player fails the whole list. An empty list is a success with an empty vector,
// which differs from no result.
void ReadUsers(const OnUsers& callback, int code, const ReplyText& text) {
    if (!callback) return;
    if (code != DataNetResult::SUCCESS || !text) return callback(code, std::nullopt);
    try {
        std::vector<ActivityGroupUserData> users;
        // Held in a named variable because the loop walks a reference into it; looping over a
        // member of the temporary could outlive the parsed reply.
        const json reply = ParseOutsideJson(*text);
        for (const json& user : reply.at("list")) {
            ActivityGroupUserData read;
            from_json(user, read);
            users.push_back(std::move(read));
        }
        callback(code, users);
    } catch (const std::exception&) {
        callback(DataNetResult::FAILED, std::nullopt);
    }
}

// The callback may be empty, so it is wrapped and tested when the answer arrives.
void Send(const char* path, Form form, const OnCode& callback) {
    DataNetManager::SendMsg(path, std::move(form), DataNetManager::OnCode([callback](int code) {
                                if (callback) callback(code);
                            }));
}

}  // namespace

// Sends no user id, since the times asked for are not one player's.
void GetActivityInfo(OnRecord<ActivityInfoEntity> callback) {
    DataNetManager::SendMsg(GET_ACTIVITY_INFO, {}, DataNetManager::OnReply([callback](int code, const ReplyText& text) {
                                Read(callback, code, text);
                            }));
}

void GetUserData(OnRecord<ActivityUserDataEntity> callback) {
    DataNetManager::SendMsg(
        GET_USER_DATA, WithUser(),
        DataNetManager::OnReply([callback](int code, const ReplyText& text) { Read(callback, code, text); }));
}

// Numbers travel as decimal text in the form; `data` is passed through as given.
void SetUserAllData(int lv, int score, const std::string& data, OnCode callback) {
    Send(SET_USER_ALL_DATA, WithUser({{"lv", std::to_string(lv)}, {"score", std::to_string(score)}, {"data", data}}),
         callback);
}

void SetUserScore(int score, OnCode callback) {
    Send(SET_USER_SCORE, WithUser({{"score", std::to_string(score)}}), callback);
}

void SetUserLv(int lv, OnCode callback) {
    Send(SET_USER_LV, WithUser({{"lv", std::to_string(lv)}}), callback);
}

void ReceiveGift(OnCode callback) {
    Send(RECEIVE_GIFT, WithUser(), callback);
}

void GetGroupData(const std::vector<ActivityGroupSearchConditionEntity>& conditions, OnUsers callback) {
    // Each condition is converted first, as the JSON library has no conversion for the struct; no
    // conditions send {"list":[]}.
    std::vector<json> list;
    for (const ActivityGroupSearchConditionEntity& condition : conditions) list.push_back(ToJson(condition));
    DataNetManager::SendMsg(
        GET_GROUP_DATA, {{"conditions", Wrapped(list)}},
        DataNetManager::OnReply([callback](int code, const ReplyText& text) { ReadUsers(callback, code, text); }));
}

// Plain strings need no conversion and go into the wrapper directly.
void GetUsersInfo(const std::vector<std::string>& userIds, OnUsers callback) {
    DataNetManager::SendMsg(
        GET_USERS_INFO, {{"userIds", Wrapped(userIds)}},
        DataNetManager::OnReply([callback](int code, const ReplyText& text) { ReadUsers(callback, code, text); }));
}

}  // namespace quintaro::DataNet::ActivityDao
