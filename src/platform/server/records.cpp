/*
 * Turns score board, alias and version calls into requests of the data client and their replies
 * into records. Calls that only write, and the alias queries, go straight to `SendMsg`; the others
 * pass through `Fetch`, which runs a reader over the reply text and reports one that cannot be
 * read as `FAILED`. The variants without a user id take the signed-in one at the moment of the
 * call. No state is kept here.
 */
#include "platform/server/records.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "platform/codecs/strict_json.h"
#include "platform/codecs/text_codecs.h"

namespace quintaro {
namespace {

using DataNetManager::OnCode;
using DataNetManager::OnReply;
using DataNetManager::ReplyText;
using DataNetManager::SendMsg;

constexpr const char* SCORE_SET = "/game/score/setScore";
constexpr const char* SCORE_GET = "/game/score/getScore";
constexpr const char* SCORE_DEL = "/game/score/delScore";
constexpr const char* SCORE_LIST = "/game/score/list";
constexpr const char* SCORE_GET_RANKING = "/game/score/getRanking";
constexpr const char* SCORE_GET_BY_USERIDS = "/game/score/getScoreByUserIds";
constexpr const char* ALIAS_SET = "/game/userInfo/setAlias";
constexpr const char* ALIAS_GET = "/game/userInfo/getAlias";
constexpr const char* CHECK_VERSION = "/game/version/checkVersion";

/// Sends a request whose reply `read` turns into a record, throwing when it cannot.
template <class Record, class Reader>
void Fetch(const char* path, Form form, OnRecord<Record> callback, Reader read) {
    // The reader runs later, from the reply, so it must own what it captures.
    SendMsg(path, std::move(form), [callback = std::move(callback), read](int code, const ReplyText& text) {
        std::optional<Record> record;
        try {
            // An absent text throws here as well, so `SUCCESS` without a text becomes `FAILED`.
            // Any other code skips the reader and is passed on with no record.
            if (code == DataNetResult::SUCCESS) record = read(text.value());
        } catch (const std::exception&) {
            code = DataNetResult::FAILED;
        }
        // Outside the `try`, so that an exception from the callback is not mistaken for an
        // unreadable reply.
        if (callback) callback(code, record);
    });
}

// Missing parts are filled in, while wrong ones throw and fail the whole board.
// {"boardId":"b","list":[{"userId":"u"}]} gives one entry with score 0, and without "list" the
// board is empty; a "list" that is no array, or a single score that is no integer, leaves no board
// at all.
BoardDataEntity ReadBoard(const std::string& text) {
    const nlohmann::json object = ParseOutsideJson(text);
    BoardDataEntity board{object.value("boardId", ""), {}};
    const nlohmann::json* list = OptionalMember(object, "list");
    if (!list) return board;
    if (!list->is_array()) throw CodecError("the scores are not a list");
    for (const nlohmann::json& entry : *list) {
        const nlohmann::json* score = OptionalMember(entry, "score");
        board.list.push_back({entry.value("userId", ""), score ? StrictInt(*score) : 0});
    }
    return board;
}

}  // namespace

namespace LeaderboardDao {

// The score travels as decimal text, as every value of a form is text.
void SetScoreByUserId(const std::string& boardId, const std::string& userId, int score, OnCode callback) {
    SendMsg(SCORE_SET, {{"userId", userId}, {"boardId", boardId}, {"score", std::to_string(score)}},
            std::move(callback));
}

void SetScore(const std::string& boardId, int score, OnCode callback) {
    SetScoreByUserId(boardId, DataNetManager::userId(), score, std::move(callback));
}

void DelScore(const std::string& boardId, OnCode callback) {
    SendMsg(SCORE_DEL, {{"userId", DataNetManager::userId()}, {"boardId", boardId}}, std::move(callback));
}

void GetScoreByUserId(const std::string& boardId, const std::string& userId, OnRecord<BoardUserScoreEntity> callback) {
    // The reply holds nothing but the number, so user and board are copied from the request into
    // the record. A text that is no integer makes `value()` throw, which `Fetch` reports as
    // `FAILED`.
    Fetch(SCORE_GET, {{"boardId", boardId}, {"userId", userId}}, std::move(callback), [=](const std::string& text) {
        return BoardUserScoreEntity{userId, boardId, ParseInt(text).value()};
    });
}

void GetScore(const std::string& boardId, OnRecord<BoardUserScoreEntity> callback) {
    GetScoreByUserId(boardId, DataNetManager::userId(), std::move(callback));
}

void GetScoresByUserIds(const std::string& boardId, const std::vector<std::string>& userIds,
                        OnRecord<BoardDataEntity> callback) {
    // This callback runs before the function returns, unlike those of a sent request, so the
    // caller must be ready for it beforehand.
    if (userIds.empty()) {
        if (callback) callback(DataNetResult::SUCCESS, BoardDataEntity{boardId, {}});
        return;
    }
    // The ids go out as one field: "a", "b" and "c" become "a,b,c".
    const std::string ids = fmt::format("{}", fmt::join(userIds, ","));
    Fetch(SCORE_GET_BY_USERIDS, {{"boardId", boardId}, {"userIds", ids}}, std::move(callback), ReadBoard);
}

void GetRankingByUserId(const std::string& boardId, const std::string& userId,
                        OnRecord<UserRankingDataEntity> callback) {
    // Read as a score is: the text is the bare rank, and the ids come from the request.
    Fetch(SCORE_GET_RANKING, {{"boardId", boardId}, {"userId", userId}}, std::move(callback),
          [=](const std::string& text) {
              return UserRankingDataEntity{boardId, userId, ParseInt(text).value()};
          });
}

void GetRanking(const std::string& boardId, OnRecord<UserRankingDataEntity> callback) {
    GetRankingByUserId(boardId, DataNetManager::userId(), std::move(callback));
}

// `first` and `size` are passed on unchecked; the server alone decides which entries they select.
void GetBoardList(const std::string& boardId, OnRecord<BoardDataEntity> callback, int first, int size) {
    Fetch(SCORE_LIST, {{"boardId", boardId}, {"first", std::to_string(first)}, {"size", std::to_string(size)}},
          std::move(callback), ReadBoard);
}

}  // namespace LeaderboardDao

namespace UserInfoDao {

void SetAlias(const std::string& userId, const std::string& alias, OnCode callback) {
    SendMsg(ALIAS_SET, {{"userId", userId}, {"alias", alias}}, std::move(callback));
}

void SetAlias(const std::string& alias, OnCode callback) {
    SetAlias(DataNetManager::userId(), alias, std::move(callback));
}

// Goes past `Fetch`, so the callback gets the reply as it came and must allow for an absent text
// even with `SUCCESS`.
void GetAlias(const std::string& userId, OnReply callback) {
    SendMsg(ALIAS_GET, {{"userId", userId}}, std::move(callback));
}

void GetAlias(OnReply callback) {
    GetAlias(DataNetManager::userId(), std::move(callback));
}

}  // namespace UserInfoDao

void VersionDao::Check(const std::string& appId, const std::string& version, std::function<void(int, bool)> callback) {
    // The record type is spelled out because it cannot be deduced from a lambda. The outer lambda
    // flattens "no answer" and "not current" into false, so only the code tells them apart. It is
    // never empty, so it has to test the caller's callback itself.
    Fetch<bool>(
        CHECK_VERSION, {{"appId", appId}, {"version", version}},
        [callback = std::move(callback)](int code, const std::optional<bool>& isCurrent) {
            if (callback) callback(code, isCurrent.value_or(false));
        },
        [](const std::string& text) { return ParseTruthValue(text).value(); });
}

}  // namespace quintaro
