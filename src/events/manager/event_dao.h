#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The data server's event service: its times, one player's record, the players of a group chosen by level, and the
/// records of listed players. Only the developer screens ask it; the game's events run on the device's clock. Each
/// call sends one request, and its callback gets the client's code (0 on success) and, for a reading call, the record
/// read, or none.
namespace quintaro::DataNet::ActivityDao {

struct ActivityInfoEntity {
    std::int64_t beginTime = 0, activeEndTime = 0, giftEndTime = 0, nowTime = 0;
};
struct ActivityUserDataEntity {
    std::string userId;
    int lv = 0;
    int score = 0;
    std::string data, receiveGiftTime, joinTime;
};
struct ActivityGroupUserData {
    std::string userId, alias;
    int score = 0;
    std::string data;
};
struct ActivityGroupSearchConditionEntity {
    int lv = 0;
    int count = 0;
};

inline constexpr char GET_ACTIVITY_INFO[] = "/game/activity/getActivityInfo";
inline constexpr char GET_USER_DATA[] = "/game/activity/getUserData";
inline constexpr char SET_USER_ALL_DATA[] = "/game/activity/setUserAllData";
inline constexpr char SET_USER_SCORE[] = "/game/activity/setUserScore";
inline constexpr char SET_USER_LV[] = "/game/activity/setUserLv";
inline constexpr char RECEIVE_GIFT[] = "/game/activity/receiveGift";
inline constexpr char GET_GROUP_DATA[] = "/game/activity/getGroupDataOnce";
inline constexpr char GET_USERS_INFO[] = "/game/activity/getUsersInfo";

template <class Record>
using OnRecord = std::function<void(int code, const std::optional<Record>& record)>;
using OnCode = std::function<void(int code)>;
using OnUsers = std::function<void(int code, const std::optional<std::vector<ActivityGroupUserData>>& users)>;

void GetActivityInfo(OnRecord<ActivityInfoEntity> callback);
void GetUserData(OnRecord<ActivityUserDataEntity> callback);
void SetUserAllData(int lv, int score, const std::string& data, OnCode callback);
void SetUserScore(int score, OnCode callback);
void SetUserLv(int lv, OnCode callback);
void ReceiveGift(OnCode callback);
void GetGroupData(const std::vector<ActivityGroupSearchConditionEntity>& conditions, OnUsers callback);
void GetUsersInfo(const std::vector<std::string>& userIds, OnUsers callback);

}  // namespace quintaro::DataNet::ActivityDao
