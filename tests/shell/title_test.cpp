/*
 * Runs the title screen inside a simulated game, pressing buttons by name and checking which
 * buttons, texts and scenes follow. Each test builds its own Game and sets the saved state it
 * needs before Start, because the screen comes up according to it. Four of the tests store the
 * privacy consent first and so meet the title's own buttons at once, while the first test leaves
 * it unset to meet the question. The last test also puts a local data server behind the login.
 */
#include "platform/data_server.h"
#include "platform/server/cloud_record.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

TEST(Title, AsksForConsentOnceWhateverTheAnswerAndSendsAReturningPlayerToTheMap) {
    Game game;
    UseBareMap(game);
    game.Start();
    ASSERT_TRUE(Offers(game, "Decline"));
    EXPECT_FALSE(game.FindButton("Guest"));
    game.PressWhenReady("Decline");
    EXPECT_TRUE(Offers(game, "Guest"));

    // A saved level of 2 makes the player a returning one, so Guest leads to the map.
    setLastLevel(2);
    game.Restart();
    game.Start();
    game.PressWhenReady("Guest");
    EXPECT_TRUE(ArrivesAt(game, "MapSence"));
    game.Step();
    game.Back();
    EXPECT_TRUE(ArrivesAt(game, "Title"));
}

TEST(Title, TheBackKeyOpensAndClosesTheExitQuestionAndOnlyQuitQuits) {
    Game game;
    SetIsPrivacyProvided(true);
    game.Start();
    game.Wait(2);
    game.Back();
    EXPECT_TRUE(Offers(game, "QuitButton"));
    game.Back();
    // Two presses with no wait between must leave the question closed: Guest can be found
    // afterwards, and the next Back has to open the question again before QuitButton can be
    // pressed.
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.FindButton("Guest"));
    EXPECT_FALSE(game.quitAsked());

    game.Back();
    game.PressWhenReady("QuitButton");
    game.Step(2);
    EXPECT_TRUE(game.quitAsked());
}

TEST(Title, WithoutSocialButtonsPlayAloneLeadsIn) {
    Game game;
    std::string scene = Resources::TryRead("Scenes/Title.json").value();
    // The new key goes in just before "m_coverAnim", and its trailing comma keeps the JSON valid.
    // If the scene lost that key, find would return npos and insert would throw.
    game.AddAsset("Scenes/Title.json", scene.insert(scene.find(R"("m_coverAnim")"), R"("use_fb": false, )"));
    SetIsPrivacyProvided(true);
    game.Start();
    ASSERT_TRUE(Offers(game, "Play"));
    EXPECT_EQ(game.Buttons().size(), 1u);
    game.PressWhenReady("Play");
    EXPECT_TRUE(ArrivesAt(game, "LevelScene"));
}

TEST(Title, ALoginWithoutAnAnswerFailsAfterSixSeconds) {
    Game game;
    SetIsPrivacyProvided(true);
    game.Start();
    StandIn::Instance().script.login = StandIn::Answer::Silence;
    game.PressWhenReady("Login");
    game.Wait(6.3);
    EXPECT_TRUE(game.Shows("fail"));
    EXPECT_TRUE(game.FindButton("Guest"));
}

TEST(Title, ALoginKeepsReplacesOrForgetsTheProgressOnTheDevice) {
    constexpr int kOnDevice = 20;
    const struct {
        const char* story;
        const char* owner;
        int levelOnServer;
        bool serverFails;
        const char* answer;
        int levelAfter;
    } cases[] = {
        {"a first login", "", 0, false, nullptr, kOnDevice},
        {"another account, new to the game", "somebody", 0, false, nullptr, 1},
        {"another account, server down", "somebody", 0, true, nullptr, kOnDevice},
        {"further on the server, taken", "", 50, false, "Yes", 50},
        {"further on the server, refused", "", 50, false, "No", kOnDevice},
        {"another account's record, refused", "somebody", 5, false, "No", 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.story);
        DataServer server;
        // A server level of 0 stands for no record at all, which is how an account new to the game
        // looks.
        if (test.levelOnServer) server.SetRecord("local-player", WriteCloudRecord({.LastLevel = test.levelOnServer}));
        if (test.serverFails) server.AlwaysReply(LoopbackServer::Reply{.status = 500});
        Game game;
        server.Serve(game);
        SetIsPrivacyProvided(true);
        SetPlayerFBID(test.owner);
        keys::LastLevel.Set(kOnDevice);
        game.Start();
        AwaitQuietNetwork(game);
        game.PressWhenReady("Login");
        AwaitQuietNetwork(game);
        if (test.answer) game.PressWhenReady(test.answer);
        EXPECT_TRUE(Offers(game, "Play"));
        EXPECT_EQ(getLastLevel(), test.levelAfter);
        EXPECT_TRUE(IsPrivacyProvided());

        game.Wait(1);
        game.PressWhenReady("Logout");
        EXPECT_TRUE(Offers(game, "Guest"));
        EXPECT_EQ(GetFBID(), "");
    }
}

}  // namespace
}  // namespace quintaro
