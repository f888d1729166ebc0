#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/server/data_client.h"

/// The data server's score boards, aliases and version check.
///
/// A reading request hands its callback a record only with `SUCCESS`; a reply that cannot be read is `FAILED`.
namespace quintaro {

struct BoardUserDataEntity {
    std::string userId;
    int score = 0;
};

struct BoardDataEntity {
    std::string boardId;
    std::vector<BoardUserDataEntity> list;
};

struct BoardUserScoreEntity {
    std::string userId;
    std::string boardId;
    int score = 0;
};

struct UserRankingDataEntity {
    std::string boardId;
    std::string userId;
    int ranking = 0;
};

template <class Record>
using OnRecord = std::function<void(int code, const std::optional<Record>& record)>;

namespace LeaderboardDao {
void SetScoreByUserId(const std::string& boardId, const std::string& userId, int score,
                      DataNetManager::OnCode callback);
void SetScore(const std::string& boardId, int score, DataNetManager::OnCode callback);
void DelScore(const std::string& boardId, DataNetManager::OnCode callback);
void GetScoreByUserId(const std::string& boardId, const std::string& userId, OnRecord<BoardUserScoreEntity> callback);
void GetScore(const std::string& boardId, OnRecord<BoardUserScoreEntity> callback);
/// An empty list is answered at once, without asking the server.
void GetScoresByUserIds(const std::string& boardId, const std::vector<std::string>& userIds,
                        OnRecord<BoardDataEntity> callback);
void GetRankingByUserId(const std::string& boardId, const std::string& userId,
                        OnRecord<UserRankingDataEntity> callback);
void GetRanking(const std::string& boardId, OnRecord<UserRankingDataEntity> callback);
void GetBoardList(const std::string& boardId, OnRecord<BoardDataEntity> callback, int first, int size);
}  // namespace LeaderboardDao

namespace UserInfoDao {
void SetAlias(const std::string& userId, const std::string& alias, DataNetManager::OnCode callback);
void SetAlias(const std::string& alias, DataNetManager::OnCode callback);
void GetAlias(const std::string& userId, DataNetManager::OnReply callback);
void GetAlias(DataNetManager::OnReply callback);
}  // namespace UserInfoDao

namespace VersionDao {
/// `isCurrent` means something only with `SUCCESS`; otherwise it is false.
void Check(const std::string& appId, const std::string& version,
           std::function<void(int code, bool isCurrent)> callback);
}  // namespace VersionDao

}  // namespace quintaro
