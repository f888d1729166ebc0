/*
 * Lets the game play levels by itself against a local server that takes the place of the
 * level-operation server. The game posts its board to /game/play, tries the moves it gets back,
 * and reports the outcome to /game/result before it goes on. Both tests start through
 * StartAutoPlay and then wait for the map level to move from 100 to 101.
 */
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <numeric>

#include "core/save/progress.h"
#include "core/tuning/vals.h"
#include "platform/loopback_server.h"
#include "support/expected_errors.h"
#include "support/game.h"
#include "support/level_builder.h"

namespace quintaro {
namespace {

using Reply = LoopbackServer::Reply;

/// Numbers that are no swap, and then every swap there is.
Reply EveryMove() {
    // A board of 9 by 9 has 8 * 9 = 72 neighbouring pairs across and 72 down, so the swaps are
    // numbered 0 to 143 and 144 is the first number past them.
    std::vector<int> swaps(144);
    std::iota(swaps.begin(), swaps.end(), 0);
    return {fmt::format(R"({{"status":"ok","operation":[-1,144,2147483647,{}],"location":0}})", fmt::join(swaps, ","))};
}

void StartAutoPlay(Game& game, const LoopbackServer& server, const Level& level) {
    game.AddAsset("PlatformConfig.json", fmt::format(R"({{"levelOperationUrl": "{}"}})", server.url()));
    // Level 101 gets the same board, so play can go on after level 100.
    for (const char* file : {"LevelRes/Maps/100.txt", "LevelRes/Maps/101.txt"}) game.AddAsset(file, level.Text());
    game.StartServices();
    Vals::Inst()._isAiMod = true;
    M_GameData::setLastLevel(100);
    M_GameData::setMapLevel(100);
    game.Open("LevelScene");
}

TEST(AutoPlay, AServerThatStumblesStillPlaysALevelToItsEndAndGoesOn) {
    // Each bad reply is served once: an error status, no JSON, JSON without moves, a body cut off
    // midway and a megabyte of blanks.
    const std::vector<Reply> stumbles{
        {.status = 500}, {"<html>"}, {"{}"}, {"{\"oper", 200, Reply::Fault::CutOff}, {std::string(1 << 20, ' ')}};
    size_t asked = 0;
    // The handler refers to the replies and the counter, so both are declared before the server
    // and outlive it.
    LoopbackServer server([&](const auto&) { return asked < stumbles.size() ? stumbles[asked++] : EveryMove(); });
    Game game;
    StartAutoPlay(game, server, Level().Goal(Red, 9).Moves(40).Colours({Red, Green, Blue, Yellow}));
    AwaitNetwork(
        game, [] { return M_GameData::getMapLevel() == 101; }, 300);
    ExpectLoggedErrors("The level-operation server");

    const auto first = server.Requests("/game/play").at(0);
    EXPECT_EQ(first.headers.at("Content-Type"), "application/json;charset=utf-8");
    EXPECT_TRUE(first.body.starts_with(R"({"session":1,"target":"{\"4\":9}","model":"resnet_train_1000","state":"[\")"))
        << first.body.substr(0, 100);
    // The state is JSON packed in a string, so it is parsed twice and then holds one entry per
    // cell.
    EXPECT_EQ(Json::parse(Json::parse(first.body).at("state").get<std::string>()).size(), 81u);
    EXPECT_EQ(server.Requests("/game/result").at(0).body, R"({"session":1,"result":1,"level":100})");

    AwaitNetwork(
        game, [&] { return server.Requests("/game/result").size() == 2; }, 300);
    EXPECT_EQ(server.Requests("/game/result").at(1).body, R"({"session":1,"result":1,"level":101})");
}

TEST(AutoPlay, ALevelIsPassedOverAtItsTwentiethLoss) {
    LoopbackServer server([](const auto&) { return EveryMove(); });
    Game game;
    // A goal of 999 with a single move is out of reach, so each try ends as a loss.
    StartAutoPlay(game, server, Level().Goal(Red, 999).Moves(1).Colours({Red, Green, Blue, Yellow, Violet, Orange}));
    AwaitNetwork(
        game, [] { return M_GameData::getMapLevel() == 101; }, 600);
    const auto results = server.Requests("/game/result");
    EXPECT_EQ(results.size(), 20u);
    EXPECT_EQ(results.back().body, R"({"session":1,"result":0,"level":100})");
}

}  // namespace
}  // namespace quintaro
