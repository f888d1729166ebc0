#include <nlohmann/json.hpp>

#include "platform/native/maker_sdk.h"
#include "support/phone.h"

namespace quintaro {
namespace {

using namespace M_GameData;

class Sdk : public Phone {};

TEST_F(Sdk, StartsOnceAndLearnsThePrices) {
    agent().InitSDK();
    const Texts calls = TakeCalls("activity");
    ASSERT_EQ(calls.size(), 35u);
    EXPECT_EQ(calls[0], "activity SetDebugEnable(false)");
    EXPECT_TRUE(calls[1].starts_with("activity AddIapItems(SKU_consumes, [com.tamsiva.quintaro.pop.coin100, "));
    EXPECT_EQ(calls[2], "activity AddIapItems(SKU_noconsumes, [com.tamsiva.quintaro.pop.noads])");
    EXPECT_EQ(calls[4], "activity InitSDK()");
    // The first five calls are set-up; each later one must name a product with a price. The cut
    // keeps what is between the brackets: in "f(abc)" the bracket is at 1 and the size is 6, so 6
    // - 1 - 2 = 3 characters are taken from 2.
    for (const std::string& call : std::span(calls).subspan(5)) {
        const std::string product = call.substr(call.find('(') + 1, call.size() - call.find('(') - 2);
        EXPECT_TRUE(GetConsumePriceByID(product).starts_with('$')) << product;
    }
}

TEST_F(Sdk, ReportsLevelsByStageAndCoinsBySource) {
    using enum Aux_CorvaneAndroid::eUmengLevelState;
    // Drops the calls made at start-up, since the list below is compared as a whole.
    TakeCalls();
    // The two levels sit on edges of stages of 300 levels: 300 is the last of stage01, and 2701 is
    // the first of stage10, as (2701 - 1) / 300 + 1 = 10. The failed level is expected without a
    // stage.
    facade().umengLevel(300, Start);
    facade().umengLevel(2701, Win, "Normal", 900);
    facade().umengLevel(7, Fail, "Pearl");
    facade().umengBonus_Gold(Aux_CorvaneAndroid::BonusID_Gold_IAP, 5);
    facade().umengBonus_Gold(Aux_CorvaneAndroid::BonusID_Gold_GoldAds, 5);
    facade().umengGoldCost("BuyHeart", 1, 40);
    // This event has no entry in the expected list, while the next one arrives under the SDK's own
    // name.
    agent().FirebaseEvent("level_quit");
    agent().FirebaseEvent("ads_RVbutton_click", "location", "Here");
    AddPlayerGold(30, ResourceItemType::Daily);
    EXPECT_EQ(TakeCalls(), (Texts{
                               "analytics progression(start, Normal, stage01, Level_0300)",
                               "analytics progression(complete, Normal, stage10, Level_2701, 900)",
                               "analytics progression(fail, Pearl, Level_0007)",
                               "analytics resource(source, Gold, 5, IAP, default)",
                               "analytics resource(source, Gold, 5, Unkown, default)",
                               "analytics resource(sink, Gold, 40, BuyHeart, default)",
                               "sdk evt_clickRewardVideoButton(Here)",
                               "sdk evt_obtainProps(Gold, Daily, 30, 30)",
                           }));
}

TEST_F(Sdk, QuitsThroughTheNormalPathAndReplacesItsNotifications) {
    TakeCalls();
    // The old notification is cancelled under the same number before the new one is scheduled, so
    // repeated calls do not pile up.
    agent().Notification_come_back();
    EXPECT_EQ(TakeCalls(),
              (Texts{"notifications cancel(1)",
                     "notifications schedule(1, 172680, Time to Quintaro Pop!, Quintaro Pop is Waiting for You !)"}));
    agent().AndroidQuitGame();
    game.Step();
    EXPECT_TRUE(game.quitAsked());
}

class Adverts : public Phone {
protected:
    void AskForVideo() { facade().showAdVideo("Here", Hear("shown"), Hear("end"), Hear("cancel")); }
};

TEST_F(Adverts, AWatchedVideoEndsAndASkippedOneOnlyCancels) {
    AskForVideo();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("simulated"));
    EXPECT_EQ(heard, Texts{"shown"});
    game.Wait(3);
    // A video seen to its end reports "cancel" as well, after "end", so "cancel" alone does not
    // tell that the reward was missed. The exchange empties heard for the next part.
    EXPECT_EQ(std::exchange(heard, {}), (Texts{"shown", "end", "cancel"}));
    EXPECT_TRUE(game.Buttons().empty());

    AskForVideo();
    game.PressWhenReady("VideoSkip");
    game.Wait(4);
    EXPECT_EQ(std::exchange(heard, {}), (Texts{"shown", "cancel"}));

    // The skipped video's reward must not be paid by the next one.
    facade().showAdVideo("Elsewhere", {}, {});
    // This request has no callbacks of its own, so a word in heard could come from the earlier
    // request alone.
    game.Wait(4);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Adverts, WithoutAVideoOneNoticeShowsAndNobodyIsCalled) {
    script().videoState = StandIn::Video::NotReady;
    const int objects = game.ObjectCount();
    // The second request comes while the first notice is still up and must not add another. The
    // object count then shows that the notice has removed itself.
    AskForVideo();
    game.Wait(1);
    AskForVideo();
    game.Wait(1);
    EXPECT_EQ(std::ranges::count(game.Texts(), "No video is ready. Please try again later."), 1);
    game.Wait(1.7);
    EXPECT_EQ(game.ObjectCount(), objects);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Adverts, AVideoThatFailsToPlayIsClosedWithoutAReward) {
    script().videoState = StandIn::Video::Failing;
    // The video counts as available because the failure shows up when it plays. The listener then
    // gets "cancel" without a "shown" before it.
    EXPECT_TRUE(facade().hasAdVideo());
    AskForVideo();
    game.Wait(1);
    EXPECT_EQ(std::exchange(heard, {}), (Texts{"cancel"}));
    EXPECT_FALSE(game.FindButton("VideoSkip"));
}

TEST_F(Adverts, TheAllowanceComesBackOnAnyOtherDayAlsoAtNewYear) {
    constexpr double kDay = 86400;
    script().video = Answer::Refuse;
    // The steps cross a year's end, where the day and month numbers fall back to 1. The allowance
    // must therefore return on a different day, not just on a higher number.
    for (const double days : {301.0, 1.0, 1.0}) {  // 31 December, 1 January, 2 January
        game.MoveClock(days * kDay);
        // Five requests use up the day's allowance even though each video is refused. Passing
        // false asks about the video without regard to the allowance.
        for (int video = 0; video < 5; ++video) {
            EXPECT_TRUE(facade().hasAdVideo());
            AskForVideo();
            game.Wait(0.5);
        }
        EXPECT_FALSE(facade().hasAdVideo());
        EXPECT_TRUE(facade().hasAdVideo(false));
    }
}

TEST_F(Adverts, InterstitialsKeepAMinuteApartUnlessForced) {
    script().interstitialReady = true;
    facade().showAdInter("First", "main", Hear("closed"));
    // The second request comes at 59 seconds and is dropped; the third, at 61, is shown. The
    // forced one follows at once without a gap, but even force shows nothing after adverts are
    // turned off.
    game.Wait(59);
    facade().showAdInter("TooSoon");
    game.Wait(2);
    facade().showAdInter("Later");
    facade().ForceAdInter("Forced");
    SetIsPlayAds(false);
    facade().ForceAdInter("Paid");
    EXPECT_EQ(TakeCalls("sdk showInter"),
              (Texts{"sdk showInter(First)", "sdk showInter(Later)", "sdk showInter(Forced)"}));
    EXPECT_EQ(heard, Texts{"closed"});
}

TEST_F(Adverts, AnInterstitialSeenToItsEndClosesOnce) {
    facade().showAdInter("Here", "main", Hear("closed"));
    // Several reports arrive for one advert, and the listener must hear of its closing a single
    // time.
    for (const int report : {0, 2, 1, 3}) LF_NimboSDK::OnInterShow(report);
    game.Wait(1);
    EXPECT_EQ(heard, Texts{"closed"});
}

TEST_F(Adverts, TheBannerShowsFromLevelElevenWhileAdvertsAreOn) {
    // Level 10 leaves no banner call and level 11 shows the banner. With adverts off, the same
    // request to show it hides it instead.
    for (const int level : {10, 11}) {
        setLastLevel(level);
        facade().showAdBanner(true);
    }
    SetIsPlayAds(false);
    facade().showAdBanner(true);
    Texts calls = TakeCalls();
    std::erase_if(calls, [](const std::string& call) { return !call.ends_with("Banner()"); });
    EXPECT_EQ(calls, (Texts{"sdk showBanner()", "sdk hideBanner()"}));
}

TEST_F(Adverts, TheVideoNoticeCanBeClosed) {
    const Ref<Object> popup = Instantiate(Template("LevelRes/Platform/VideoNotReady"));
    game.PressWhenReady("Exit");
    game.Wait(1);
    // The reference turns false once its object is destroyed, so this checks that the popup is
    // gone, not just hidden.
    EXPECT_FALSE(popup);
}

class Login : public Phone {
protected:
    // Gives an empty result when no callback came within five frames, so a comparison with false
    // passes on a reported failure but not on silence. The callback writes to a local variable and
    // must not run after the return.
    std::optional<bool> SignIn() {
        std::optional<bool> result;
        facade().FBLogin([&](bool success) { result = success; });
        game.Step(5);
        return result;
    }
};

TEST_F(Login, LastsOverARestartAndAWipedSaveUntilLogout) {
    EXPECT_EQ(SignIn(), true);
    EXPECT_EQ(GetFBID(), "local-player");
    EXPECT_EQ(TakeCalls("social"), Texts{"social login([public_profile])"});
    // The first request finds no picture yet but starts the loading; two frames later the same
    // call has it.
    EXPECT_FALSE(facade().GetPlayerFacebookPic());
    game.Step(2);
    EXPECT_TRUE(facade().GetPlayerFacebookPic());

    // With the preferences wiped before the restart, the login can last only if it is kept
    // somewhere else.
    Prefs().DeleteAll();
    game.Restart();
    Boot();
    EXPECT_TRUE(facade().isFBLoggedIn());
    facade().FBLogOut();
    game.Restart();
    EXPECT_FALSE(facade().isFBLoggedIn());
}

TEST_F(Login, FailsUnlessSomeAnswerHoldsAnId) {
    script().login = Answer::Refuse;
    EXPECT_EQ(SignIn(), false);

    script().login = Answer::Accept;
    // Without an id in the token, the login has to look in the "/me" reply. The replies below lack
    // the id, leave it empty, are not JSON, are not an object or are empty; each must end in a
    // plain false.
    script().tokenHasId = false;
    for (const char* reply : {R"({"name":"Ann"})", R"({"id":""})", "<html>", "[]", ""}) {
        script().graphReplies["/me"] = {.raw = reply};
        EXPECT_EQ(SignIn(), false) << reply;
    }
    EXPECT_EQ(GetFBID(), "");
    script().graphReplies["/me"] = {.raw = R"({"id":"77"})"};
    EXPECT_EQ(SignIn(), true);
    EXPECT_EQ(GetFBID(), "77");
}

TEST_F(Login, KeepsTheIdAndTheTokenOutOfTheLog) {
    script().tokenHasId = false;
    // The lowest level lets debug messages into the captured text too. It is set for the whole
    // log, so it is put back afterwards.
    Log::SetLevel(Log::Level::Debug);
    testing::internal::CaptureStderr();
    SignIn();
    facade().GetPlayerFacebookPic();
    game.Step(2);
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetLevel(Log::Level::Warning);
    // Proves that the log was captured; on empty text the two checks after it would pass without
    // testing anything.
    EXPECT_NE(log.find("Signed in"), std::string::npos);
    EXPECT_EQ(log.find("local-player"), std::string::npos);
    EXPECT_EQ(log.find("access_token"), std::string::npos);
}

TEST_F(Login, FriendsAndTheirPicturesComeOnlyAfterIt) {
    const auto ask = [this] {
        agent().GetFriends([this](const nlohmann::json& reply) { heard.push_back(reply.dump()); });
        agent().DoGetDBPicByID("7", 120, 120,
                               [this](Picture picture) { heard.push_back(picture ? "picture" : "none"); });
        game.Step(2);
    };
    ask();
    SignIn();
    ask();
    // Before the login the friends request calls nobody, while the picture request answers with an
    // empty picture. That is why the first round leaves one word and the second leaves two.
    EXPECT_EQ(heard, (Texts{"none", R"({"data":[]})", "picture"}));

    heard.clear();
    StandIn::Instance().script.friends = {{"amy-1", "Amy"}, {"bo_2", "Bo"}};
    ask();
    ASSERT_EQ(heard.size(), 2u);
    const nlohmann::json friends = nlohmann::json::parse(heard.front()).at("data");
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[1].at("id"), "bo_2");
    EXPECT_EQ(friends[1].at("name"), "Bo");
}

}  // namespace
}  // namespace quintaro
