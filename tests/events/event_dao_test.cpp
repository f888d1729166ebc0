/*
 * Sends the event requests to a local data server with canned replies and checks both directions:
 * the form that went out, and the code and record that the callback got. The fixture connects the
 * game to the server and logs in player 42 before each test. A test sets its reply first, then
 * makes the call and waits for the network before it reads anything.
 */
#include "events/manager/event_dao.h"

#include <gtest/gtest.h>

#include "engine/net/http.h"
#include "platform/data_server.h"
#include "platform/server/data_client.h"
#include "support/game.h"

namespace quintaro {
namespace {

using namespace DataNet::ActivityDao;

class EventService : public testing::Test {
protected:
    EventService() {
        server.Serve(game);
        DataNetManager::Login("42");
    }

    DataServer server;
    Game game;
};

TEST_F(EventService, SendsTheGroupConditionsAsAWrappedListAndReadsThePlayers) {
    server.AlwaysReply(DataServer::Success(R"({"list": [{"userId": "7", "alias": "Ann", "score": 30, "data": ""}]})"));
    std::optional<std::vector<ActivityGroupUserData>> players;
    int code = -1;
    GetGroupData({{1, 4}, {2, 5}}, [&](int got, const auto& read) {
        code = got;
        players = read;
    });
    AwaitQuietNetwork(game);
    EXPECT_EQ(code, DataNetResult::SUCCESS);
    ASSERT_TRUE(players);
    ASSERT_EQ(players->size(), 1u);
    EXPECT_EQ((*players)[0].alias, "Ann");
    const std::string form = DataServer::PlainForm(server.Requests(GET_GROUP_DATA).back());
    EXPECT_NE(form.find("conditions="), std::string::npos);
    // Percent-encoded, this is a "list" of {"count":4,"lv":1} and {"count":5,"lv":2}: the pair {1,
    // 4} holds the level first and the count second.
    EXPECT_NE(
        form.find("%22list%22%3A%5B%7B%22count%22%3A4%2C%22lv%22%3A1%7D%2C%7B%22count%22%3A5%2C%22lv%22%3A2%7D%5D"),
        std::string::npos)
        << form;
}

TEST_F(EventService, AReplyThatIsNoRecordFailsAndASilentServerTimesOut) {
    server.AlwaysReply(DataServer::Success("not a record"));
    std::vector<int> codes;
    // A code that arrives together with a record is stored negated, so one comparison of the codes
    // also shows that no record came.
    GetUserData([&](int code, const auto& record) { codes.push_back(record ? -code : code); });
    AwaitQuietNetwork(game);
    server.AlwaysReply({{.fault = LoopbackServer::Reply::Fault::NeverAnswers}});
    GetActivityInfo([&](int code, const auto& record) { codes.push_back(record ? -code : code); });
    // Scaled time stands still from here, so the timeout has to come from a clock that ignores the
    // scale.
    Time::SetScale(0);
    game.Wait(10.5);
    EXPECT_EQ(codes, (std::vector{DataNetResult::FAILED, DataNetResult::TIME_OUT}));
    EXPECT_FALSE(HttpCall::AnyPending());
}

TEST_F(EventService, SendsTheScoreAndLevelAsDecimalTextWithThePlayersId) {
    server.AlwaysReply(DataServer::Success(""));
    int code = -1;
    SetUserAllData(12, 340, "x", [&](int got) { code = got; });
    AwaitQuietNetwork(game);
    EXPECT_EQ(code, DataNetResult::SUCCESS);
    EXPECT_EQ(DataServer::PlainForm(server.Requests(SET_USER_ALL_DATA).back()), "userId=42&lv=12&score=340&data=x");
}

}  // namespace
}  // namespace quintaro
