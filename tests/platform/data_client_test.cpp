/*
 * Checks the client of the game's data server: the form, path and key of its requests, and how
 * each kind of reply, good or broken, reaches the caller's callback. The fixture binds the game to
 * a server in this process. Ask() sends a request and gathers its outcomes, Fetch() also waits for
 * the network to fall quiet and insists on exactly one outcome, and LastForm() gives the plain
 * text of the last form sent. The leaderboard, user and version calls go over the same server, and
 * one test without the fixture keeps the settings as shipped.
 */
#include "platform/server/data_client.h"

#include <gtest/gtest.h>

#include "core/util/wall_clock.h"
#include "engine/net/http.h"
#include "platform/data_server.h"
#include "platform/native/stand_in.h"
#include "platform/server/cloud_save.h"
#include "platform/server/records.h"
#include "platform/server/version_check.h"
#include "support/game.h"

namespace quintaro {
namespace {

using namespace DataNetResult;
using DataNetManager::ReplyText;
using Fault = LoopbackServer::Reply::Fault;
using Outcome = std::pair<int, ReplyText>;

class DataClient : public testing::Test {
protected:
    DataClient() { server.Serve(game); }

    void Ask() {
        // Outcomes of an earlier request are dropped first, so that Fetch() counts those of this
        // one alone.
        outcomes.clear();
        DataNetManager::GetData("Data_Quintaro",
                                [this](int code, const ReplyText& text) { outcomes.emplace_back(code, text); });
    }

    Outcome Fetch() {
        Ask();
        AwaitQuietNetwork(game);
        // One callback for each request, no more and no fewer; a second would show here as a
        // second outcome.
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes.at(0);
    }

    std::string LastForm() const { return DataServer::PlainForm(server.Requests().back()); }

    DataServer server;
    Game game;
    std::vector<Outcome> outcomes;
};

// The bodies were made with openssl; see the cipher's test.
TEST_F(DataClient, EnciphersWithTheDefaultKeyUntilTheServerIssuesOne) {
    DataNetManager::Login("42");
    Fetch();
    DataNetManager::Init("", "");
    AwaitQuietNetwork(game);
    Fetch();

    // Three requests in order: data under the default key, the request for a key, and data again
    // under the key just issued, with another SK header and other bytes for the same question.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method + requests[0].path, "POST/DBServer/game/data/getData");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].headers.at("SK"), "NzA5NXdxeGU=");
    // The + and = of Base64 travel as %2B and %3D, since a form reads a bare + as a space.
    EXPECT_EQ(requests[0].body, "_dk=7HKkmvyETyGkVCtCgxws7jGGOxOd0TfUGyzndNLqA98%3D");
    // Path and body are compared as one string, so the request for a key has to come with an empty
    // body.
    EXPECT_EQ(requests[1].method + requests[1].path + requests[1].body, "POST/DBServer/game/login/getKey");
    EXPECT_EQ(requests[2].headers.at("SK"), "czNzc2lvbks=");
    EXPECT_EQ(requests[2].body, "_dk=c0JQajPg1I%2ByPgHFMoI7XEiQjDJFjy68q7eqxHlEg1Y%3D");
}

TEST_F(DataClient, TriesThreeTimesForAUsableKeyAndThenKeepsItsOwn) {
    server.AlwaysReply(DataServer::Success("too long for a key"));
    DataNetManager::Init("", "42");
    AwaitQuietNetwork(game);
    EXPECT_EQ(server.Requests("/getKey").size(), 3u);
    Fetch();
    // The same header as with the default key in the test above: a key that cannot be used
    // replaces nothing.
    EXPECT_EQ(server.Requests().back().headers.at("SK"), "NzA5NXdxeGU=");
}

TEST_F(DataClient, TellsAnAbsentMessageFromAnEmptyOne) {
    // A reply without a code counts as a success, and one without a msg gives no text at all, not
    // an empty one. A msg that is not Base64 fails just like a body that is not JSON, with the
    // whole body in the error.
    const std::pair<const char*, Outcome> cases[] = {
        {R"({"code":0,"msg":"aGk="})", {SUCCESS, "hi"}},
        {R"({"msg":""})", {SUCCESS, ""}},
        {R"({"code":2001})", {SystemCode::ACTIVITY_HAS_RECEIVE_GIFT, std::nullopt}},
        {R"({"msg":"?"})", {FAILED, R"(数据解析出错:{"msg":"?"})"}},
        {"<html>", {FAILED, "数据解析出错:<html>"}},
    };
    for (const auto& [body, expected] : cases) {
        server.AlwaysReply({{body}});
        EXPECT_EQ(Fetch(), expected) << body;
    }
}

TEST_F(DataClient, FailsOnABrokenOrHugeReply) {
    // A good body with status 500, one that breaks off, one padded to over 5 MiB and one with
    // 500,000 open brackets. The padding is white space, which JSON allows, so it is the size that
    // fails; the brackets would take a parser that recurses very deep.
    const LoopbackServer::Reply replies[] = {
        {R"({"code":0})", 500},
        {R"({"code":0})", 200, Fault::CutOff},
        {R"({"code":0})" + std::string(5 << 20, ' ')},
        {std::string(500000, '[')},
    };
    for (const auto& reply : replies) {
        server.AlwaysReply(reply);
        EXPECT_EQ(Fetch().first, FAILED);
    }
}

TEST_F(DataClient, GivesUpOnASilentServerAfterTenSecondsOfRealTime) {
    server.AlwaysReply({{.fault = Fault::NeverAnswers}});
    // Game time stands still from here, so a limit counted in it would not run out.
    Time::SetScale(0);
    Ask();
    game.Wait(9.9);
    EXPECT_TRUE(outcomes.empty());
    // 9.9 and 0.3 make 10.2 seconds, just past the limit of ten.
    game.Wait(0.3);
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{TIME_OUT, "Connect time out."}}));
    EXPECT_FALSE(HttpCall::AnyPending());
}

TEST_F(DataClient, FailsWhenNobodyListens) {
    // The server is a temporary and is gone at the end of this statement, so the address is well
    // formed but no longer answered.
    std::string deadAddress = LoopbackServer([](const auto&) { return LoopbackServer::Reply{}; }).url();
    DataNetManager::Init(deadAddress + "/", "42");
    EXPECT_EQ(Fetch().first, FAILED);
}

TEST(ShippedSettings, OpenNoSocket) {
    Game game;
    int code = -1;
    DataNetManager::Init("", "42");
    DataNetManager::SetData("id", "data", [&](int result) { code = result; });
    // The check comes before each step, so it also covers the frame on which the data was handed
    // over.
    for (int frame = 0; frame < 5; ++frame, game.Step()) EXPECT_FALSE(HttpCall::AnyPending());
    EXPECT_EQ(code, FAILED);
}

TEST_F(DataClient, UsesTheDevicesClockWhenTheServersCannotBeRead) {
    // The first text is a time and gives its year; "soon" is none, so the year is that of the
    // device's clock, 2024 here. The caller is told SUCCESS in both cases.
    for (const auto& [reply, year] : {std::pair("2031-07-01 08:00:00", 2031), {"soon", 2024}}) {
        server.AlwaysReply(DataServer::Success(reply));
        std::pair<int, int> answer;
        DataNetManager::GetDateTime([&](int code, const DateTime& time) { answer = {code, time.year}; });
        AwaitQuietNetwork(game);
        EXPECT_EQ(answer, std::pair(SUCCESS, year));
    }
}

TEST_F(DataClient, SendsEachRequestsFieldsInTheAgreedOrder) {
    // The forms are compared as whole strings, so the order of the fields counts, and it differs
    // between calls: setScore puts userId first, getScore boardId. Values are escaped, as in a%26b
    // and x%2Cy.
    const struct {
        std::function<void()> send;
        const char *path, *form;
    } cases[] = {
        {[] { DataNetManager::SetData("d", "a&b"); }, "data/setData", "userId=42&dataId=d&data=a%26b"},
        {[] { DataNetManager::DelData("d"); }, "data/delData", "userId=42&dataId=d"},
        {[] { DataNetManager::SendView("app", "hi", ""); }, "view/send", "appId=app&userId=42&content=hi&contact="},
        {[] { LeaderboardDao::SetScore("b", 7, {}); }, "score/setScore", "userId=42&boardId=b&score=7"},
        {[] { LeaderboardDao::DelScore("b", {}); }, "score/delScore", "userId=42&boardId=b"},
        {[] { LeaderboardDao::GetScore("b", {}); }, "score/getScore", "boardId=b&userId=42"},
        {[] {
             LeaderboardDao::GetScoresByUserIds("b", {"x", "y"}, {});
         },
         "score/getScoreByUserIds", "boardId=b&userIds=x%2Cy"},
        {[] { LeaderboardDao::GetBoardList("b", {}, 5, 20); }, "score/list", "boardId=b&first=5&size=20"},
        {[] { UserInfoDao::SetAlias("Ann", {}); }, "userInfo/setAlias", "userId=42&alias=Ann"},
        {[] { UserInfoDao::GetAlias({}); }, "userInfo/getAlias", "userId=42"},
    };
    DataNetManager::Login("42");
    for (const auto& [send, path, form] : cases) {
        send();
        AwaitQuietNetwork(game);
        EXPECT_EQ(server.Requests().back().path, std::string("/DBServer/game/") + path);
        EXPECT_EQ(LastForm(), form);
    }

    LF_SDKServerHelper::Instance().SendComment("Nice", 4);
    AwaitQuietNetwork(game);
    EXPECT_EQ(LoopbackServer::ParseForm(LastForm()).at("content"),
              "玩家等级: 1;设备：Desktop;语言：en;评星数: 4 ;反馈信息：Nice");
}

TEST_F(DataClient, ReadsRanksAndBoardsOrFails) {
    const auto rankFrom = [this](const char* reply) {
        server.AlwaysReply(DataServer::Success(reply));
        std::pair<int, int> answer;
        LeaderboardDao::GetRanking("b", [&](int code, const auto& rank) {
            // -1 stands for no rank, so a failed reading cannot be taken for a rank.
            answer = {code, rank ? rank->ranking : -1};
        });
        AwaitQuietNetwork(game);
        return answer;
    };
    EXPECT_EQ(rankFrom("17"), std::pair(SUCCESS, 17));
    EXPECT_EQ(rankFrom("first"), std::pair(FAILED, -1));

    server.AlwaysReply(DataServer::Success(R"({"boardId":"b","list":[{"userId":"x","score":9}]})"));
    std::optional<BoardDataEntity> board;
    LeaderboardDao::GetBoardList(
        "b", [&](int, const auto& reply) { board = reply; }, 0, 1);
    AwaitQuietNetwork(game);
    EXPECT_EQ(board.value().list.at(0).score, 9);
}

TEST_F(DataClient, AnOutdatedVersionIsToldOnceAndLeadsToTheStore) {
    game.StartServices();
    const Ref<Component> title = CreateObject("Title")->Add<Mask>();
    const auto checkWith = [&](const char* reply) {
        server.AlwaysReply(DataServer::Success(reply));
        CheckStoreVersion(*title);
        AwaitQuietNetwork(game);
        // Time for the notice to appear, or to be missed if it does not.
        game.Wait(1.5);
        return game.FindButton("Button_Update").has_value();
    };
    // Blanks and case do not matter, and a reply that is neither true nor false does not count as
    // outdated.
    EXPECT_FALSE(checkWith(" TRUE "));
    EXPECT_FALSE(checkWith("maybe"));
    ASSERT_TRUE(checkWith("False"));

    game.Press("Button_Update");
    EXPECT_EQ(StandIn::Instance().calls.back(),
              "intents view(market://details?id=com.quintaro.free, com.android.vending)");
    game.Press("Button_Close");
    EXPECT_FALSE(checkWith("False"));
    // Four checks but three requests: once the player has been told, the last check does not even
    // ask the server.
    EXPECT_EQ(server.Requests("/checkVersion").size(), 3u);
}

}  // namespace
}  // namespace quintaro
