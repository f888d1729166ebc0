/*
 * Checks the free coins that the map gives for watching videos: the payment, the wait after each
 * video, the daily limit and the prize for reaching it. The tests go in through the GoldAds
 * button, let the simulated video service accept, refuse or fail, and move the clock to get past
 * waits and into the next day. They compare the saved count and gold with what the popup and the
 * map's button show. The day's VIP offer is marked as seen before arriving, so that it does not
 * come up over the map.
 */
#include "core/tuning/vals.h"
#include "core/util/formatting.h"
#include "map/map_test.h"
#include "platform/native/facade.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using FreeCoins = MapTest;

constexpr double kDay = 86400;

TEST_F(FreeCoins, FiveVideosADayWithAWaitThenThePrizeOnceAndANewCountTomorrow) {
    game.StartServices();
    AnswerVideos(StandIn::Answer::Accept);
    HaveSeenTheDaysVipOffer();
    Arrive(30);
    game.PressWhenReady("GoldAds");
    for (int video = 1; video <= 5; ++video) {
        // Up to five seconds are allowed for the button to become ready, as the popup has to open
        // first or to notice that the wait is over.
        game.PressWhenReady("Watch", 5);
        // The coins, the wait and the count are saved as the video ends, before anything is shown.
        ASSERT_TRUE(game.WaitUntil([&] { return GetGoldAdsCount() == video; }, 3)) << video;
        // Each video pays 20 coins, so the fifth brings the total to 100.
        EXPECT_EQ(GetPlayerGold(), 20 * video);
        EXPECT_FALSE(IsGoldAdsReady());
        EXPECT_FALSE(game.FindButton("Watch"));
        game.Wait(4);
        EXPECT_EQ(GetPlayerGold(), 20 * video) << "the flight only shows";
        // Five minutes end the wait, and the 1.5 seconds after let the popup notice. After the
        // fifth video the same step must not bring Watch back.
        game.MoveClock(5 * 60);
        game.Wait(1.5);
    }
    EXPECT_FALSE(game.FindButton("Watch")) << "none after the fifth until tomorrow";
    // The full bar ends inside its frame, as far from its right edge as it starts from its left.
    const Ref<Object> fill = FindObject("Progress")->Child("Fill");
    // An empty result means that nothing of the bar is hidden.
    EXPECT_EQ(game.Unseen(fill), std::nullopt);
    EXPECT_FLOAT_EQ(fill->size().x, 824);
    EXPECT_LE(fill->anchoredPosition().x + fill->size().x, fill->parent()->size().x);

    game.Press("Prize");
    game.Step();
    EXPECT_TRUE(HasGoldAdsPrizeGot());
    // The prize is 30 minutes of unlimited lives; asking for 29 leaves room for the time that
    // passes before the check.
    EXPECT_GE(GetLifeUnlimitedTimeLeft(), 29 * 60);
    const int unlimited = GetLifeUnlimitedTimeLeft();
    game.Wait(1);
    game.Press("Prize");
    game.Step();
    // The time left can only run down between the two readings, so any rise would mean that the
    // prize was given twice.
    EXPECT_LE(GetLifeUnlimitedTimeLeft(), unlimited) << "the prize once";

    // The popup stays open over the change of day, so count, prize and wait must be renewed
    // without opening it again.
    game.MoveClock(kDay);
    game.Wait(1.5);
    EXPECT_EQ(GoldAdsTimeCountDownInSeconds(), 0);
    EXPECT_EQ(GetGoldAdsCount(), 0);
    EXPECT_FALSE(HasGoldAdsPrizeGot());
    EXPECT_TRUE(game.FindButton("Watch"));
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(FreeCoins, ASkippedOrFailedVideoPaysNothingAndTheButtonWaitsForItsLevel) {
    // The first pair is a video that plays but is not watched to its end, the second one that
    // fails although it would be accepted. Neither may pay, count or start the wait, which is why
    // the next video is still ready.
    for (const auto& [state, answer] : {std::pair{StandIn::Video::Ready, StandIn::Answer::Refuse},
                                        std::pair{StandIn::Video::Failing, StandIn::Answer::Accept}}) {
        game.Restart();
        game.StartServices();
        AnswerVideos(answer);
        StandIn::Instance().script.videoState = state;
        HaveSeenTheDaysVipOffer();
        Arrive(30);
        game.PressWhenReady("GoldAds");
        game.PressWhenReady("Watch", 5);
        game.Wait(5);
        EXPECT_EQ(GetGoldAdsCount(), 0);
        EXPECT_EQ(GetPlayerGold(), 0);
        EXPECT_TRUE(IsGoldAdsReady());
    }
    Arrive(9);
    game.Wait(1);
    EXPECT_FALSE(game.FindButton("GoldAds"));
}

/// The free coins' popup that the map's button opens, with the day's videos down to one.
class FreeCoinsWithOneVideoLeft : public MapTest {
protected:
    void SetUp() override {
        game.StartServices();
        AnswerVideos(StandIn::Answer::Accept);
        HaveSeenTheDaysVipOffer();
        // Lowered before the player arrives, so the map's button and the popup both start with a
        // single video for the day.
        Vals::Inst()._adVideoMax = 1;
        Arrive(30);
        game.Wait(1);
    }

    // Looks the mark up afresh at each call, so it holds no reference from an earlier state of the
    // map.
    static Ref<Object> ReadyMark() { return FindObject("GoldAds")->Child("Ready"); }
};

TEST_F(FreeCoinsWithOneVideoLeft, WhenItIsWatchedTheButtonLosesItsMarkAndTheToastLeavesThePopupsTitleInView) {
    EXPECT_EQ(game.Unseen(ReadyMark()), std::nullopt) << "a video to watch";
    game.PressWhenReady("GoldAds");
    game.PressWhenReady("Watch", 5);
    ASSERT_TRUE(game.WaitUntil([] { return GetGoldAdsCount() == 1; }, 3));
    game.Wait(4);
    // The wait over, the screen still offers a video; the day has none left to show.
    game.MoveClock(5 * 60);
    game.Wait(1.5);
    // This press brings the notice instead of a video, and the count of 1 checked below shows that
    // nothing more was paid for.
    game.PressWhenReady("Watch", 5);
    game.Wait(1);
    const Ref<Object> toast = FindObject("NoticeNoAds(Clone)");
    ASSERT_TRUE(toast);
    const std::optional<Rect> card = Game::DrawnBox(toast->Child("Card"));
    ASSERT_TRUE(card);
    // The card may cover neither the title nor the button that closes the popup.
    for (const char* part : {"Title", "Button_Close"}) {
        const std::optional<Rect> drawn = Game::DrawnBox(FindObject("FreeCoin(Clone)")->FindDeep(part));
        ASSERT_TRUE(drawn) << part;
        EXPECT_FALSE(card->Overlaps(*drawn)) << "the toast covers the popup's " << part;
    }
    EXPECT_EQ(GetGoldAdsCount(), 1);

    game.Press("Button_Close");
    game.Wait(2);
    // A value here means that the mark is at least partly out of view, the opposite of the empty
    // result at the start of the test.
    EXPECT_TRUE(game.Unseen(ReadyMark())) << "no video left today";
    EXPECT_TRUE(game.Unseen(FindObject("GoldAds")->Child("Wait"))) << "nor a wait for one";
    // The next day's videos bring it back while the map is open.
    game.MoveClock(kDay);
    game.Wait(1.5);
    EXPECT_EQ(game.Unseen(ReadyMark()), std::nullopt);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(FreeCoinsWithOneVideoLeft, TheWaitReadsTheSameSecondInThePopupAndOnTheButton) {
    game.PressWhenReady("GoldAds");
    game.PressWhenReady("Watch", 5);
    ASSERT_TRUE(game.WaitUntil([] { return GetGoldAdsCount() == 1; }, 3));
    // The popup opened again part of a second later than the bar began to count.
    game.Press("Button_Close");
    // The odd fraction matters: a popup that counted whole seconds from its own opening would
    // change its text on other frames than the button does.
    game.Wait(2.3);
    game.PressWhenReady("GoldAds");
    game.Wait(1);
    const Ref<Text> inPopup = FindObject("FreeCoin(Clone)")->FindDeep("Waiting")->Child("Label")->Get<Text>();
    const Ref<Text> onButton = FindObject("GoldAds")->FindDeep("Time")->Get<Text>();
    // Comparing frame by frame over 180 frames catches the two labels even if they differ for a
    // single frame around a change of second.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        ASSERT_EQ(inPopup->text(), onButton->text()) << "frame " << frame;
        game.Step();
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST(FreeCoinsPrize, ItsUnlimitedLivesReadAsATimeInEveryLanguage) {
    struct Case {
        const char* locale;
        const char* shown;
    };
    for (const Case& c : {Case{"en", "30 min"}, Case{"de", "30 Min."}, Case{"ja", "30分"}, Case{"ru", "30 мин"}}) {
        SCOPED_TRACE(c.locale);
        Game game({.width = 540, .height = 960, .locale = c.locale});
        game.StartServices();
        // Stores today as the day the VIP offer was shown, in place of the helper that the
        // fixture's tests call.
        SetShowVipTimeInDay(M_Functions::GetTodaysDate());
        MapTest::ArriveIn(game, 30);
        game.PressWhenReady("GoldAds");
        game.Wait(1);
        const Ref<Object> time = FindObject("FreeCoin(Clone)")->FindDeep("Prize")->Child("Time");
        EXPECT_EQ(time->Get<Text>()->text(), c.shown);
        EXPECT_EQ(game.Unseen(time), std::nullopt);
        // Cutting the two digits off the expected text leaves the unit in each language: "30 min"
        // gives " min" and so "15 min", and "30分" gives "15分".
        EXPECT_EQ(M_Functions::UnlimitedTime(15), "15" + std::string(c.shown).substr(2));
        // 120 minutes must come out as 2 hours, so the text has to begin with "2".
        EXPECT_EQ(M_Functions::UnlimitedTime(120).find("2"), 0) << "whole hours are written in hours";
    }
}

}  // namespace
}  // namespace quintaro
