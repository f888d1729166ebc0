/*
 * Checks the iOS bridge in both directions: what the facade sends is read back as text from the
 * recorded calls, and what the device would answer is fed in through the bridge's own callback
 * entry. The fixture switches the facade to iOS and silences the scripted video and login answers,
 * so a test alone decides when a reply comes and what it says.
 */
#include "platform/native/ios_bridge.h"

#include "platform/native/products.h"
#include "support/expected_errors.h"
#include "support/phone.h"

namespace quintaro {
namespace {

using enum IosCommand;

class Ios : public Phone {
protected:
    Ios() {
        facade().Is4Ios = true;
        script().video = Answer::Silence;
        script().login = Answer::Silence;
    }

    // Joins the command's number, a comma and the payload into one text; the payload may be empty,
    // but the comma stays.
    static void Reply(IosCommand command, std::string_view payload) {
        MetaCorvane::GetInstance().invokeMetaCallback(fmt::format("{},{}", static_cast<int>(command), payload));
    }
};

TEST_F(Ios, SendsNumberedCommands) {
    facade().umengLevel(12, Aux_CorvaneAndroid::eUmengLevelState::Start);
    facade().umengGoldCost("Revive", 1, 90);
    facade().showAdInter("Here", Aux_CorvaneAndroid::PAGE_GIFT);
    facade().hideAdNative();
    game.Wait(0.3);
    EXPECT_EQ(TakeCalls("ios"), (Texts{
                                    R"(ios invokeMeta(4194305, {"x":"918","y":"1758","width":"162","height":"162"}))",
                                    "ios invokeMeta(8388612, Level_12)",
                                    R"(ios invokeMeta(134217744, {"name":"Revive","count":"1","costs":"90"}))",
                                    R"(ios invokeMeta(1048581, {"page":"gift"}))",
                                    "ios invokeMeta(3145731, )",
                                }));
    // Three texts cannot pair up as names and values, so the result is false and an error is
    // logged, which the next line expects.
    EXPECT_FALSE(MetaCorvane::JsonStr({"one", "two", "three"}));
    ExpectLoggedErrors("an even number of arguments");
}

TEST_F(Ios, AsksThreeMoreTimesForAnAdvertThatFailsToLoad) {
    // The wait after a failure outlasts the pause before a retry. Four failures give three
    // requests, so the fourth one ends the series.
    for (int failure = 0; failure < 4; ++failure) {
        Reply(YF_HAS_BANNER, "false");
        game.Wait(5.1);
    }
    EXPECT_EQ(TakeCalls("ios invokeMeta(5,").size(), 3u);

    MetaCorvane& bridge = MetaCorvane::GetInstance();
    // With the retries spent, a query asks again, but two queries in a row must send one request
    // between them.
    EXPECT_FALSE(bridge.IfHasAds(YF_HAS_BANNER));
    EXPECT_FALSE(bridge.IfHasAds(YF_HAS_BANNER));
    EXPECT_EQ(TakeCalls("ios").size(), 1u);

    // The failure would lead to a retry, which the success right after it must call off: six
    // seconds later no request has gone out.
    Reply(YF_HAS_BANNER, "false");
    Reply(YF_HAS_BANNER, "true");
    game.Wait(6);
    EXPECT_TRUE(bridge.IfHasAds(YF_HAS_BANNER));
    EXPECT_TRUE(TakeCalls("ios").empty());
}

TEST_F(Ios, OnlyAWatchedVideoPays) {
    for (const char* watched : {"false", "true"}) {
        facade().showAdVideo("Here", Hear("shown"), Hear("end"), Hear("cancel"));
        Reply(YF_SHOW_VIDEO, "video shown");
        Reply(YF_SHOW_VIDEO, watched);
    }
    EXPECT_EQ(heard, (Texts{"shown", "cancel", "shown", "end"}));
}

TEST_F(Ios, OnlyARealIdSignsIn) {
    for (const char* payload : {"true", "false", ""}) Reply(YF_FACEBOOK_LOGIN, payload);
    // This message has no comma at all, so the bridge must also cope with a missing payload.
    MetaCorvane::GetInstance().invokeMetaCallback("9437186");
    EXPECT_FALSE(facade().isFBLoggedIn());
    Reply(YF_FACEBOOK_LOGIN, "1234");
    EXPECT_EQ(M_GameData::GetFBID(), "1234");
}

TEST_F(Ios, ItsStoreAnswersTheBuyerOrElseGrantsItsOwnPacks) {
    facade().iapBuy(LF_IAP_Products::consumes_packgiant, "Test", Hear("ok"), Hear("cancel"));
    Reply(YF_IAP_BUY_ITEM, "IAP success");
    EXPECT_EQ(heard, Texts{"ok"});

    const Holdings before = Held();
    // No purchase is open here, and the pack brings 400 coins, not the 290 it brings in
    // store_test.cpp.
    facade().onIapOk(LF_IAP_Products::consumes_packgiant);
    EXPECT_EQ(GainedSince(before), (Holdings{400, 4, 2, 2}));
}

}  // namespace
}  // namespace quintaro
