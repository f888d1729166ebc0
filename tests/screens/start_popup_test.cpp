/*
 * Checks the start popup: its Play and Close buttons, the gift of boosters that a video or a free
 * charge opens, the win streak it puts at stake, and the guide that explains the gift once. The
 * StartPopup fixture opens the popup by a direct call over a bare map, while the tests on MapTest
 * reach it through a level's button as a player does. The outcome is read from saved counters and
 * from m_PreItemUse, the booster slots that the level starts with. Timing matters throughout, as
 * the popup, its streak strip and the guide come in one after another.
 */
#include "screens/start/start_popup.h"

#include "core/tuning/vals.h"
#include "map/map_test.h"
#include "support/phone.h"
#include "support/player.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using Slots = std::array<bool, 4>;

/// Taps the start popup's gift, a little above its foot, where the player's finger goes.
void TapTheGift(Game& game) {
    game.Tap(Game::PixelOfWorld(Vec2(FindObject("Gift")->position()) + Vec2(0, 150)));
    game.Wait(0.7);
}

class StartPopup : public Phone {
protected:
    static constexpr int kLevel = 100;

    StartPopup() {
        UseBareMap(game);
        // The odd goal of 37 is a number that a test can look for on the screen.
        game.AddAsset("LevelRes/Maps/100.txt", Level().Goal(Red, 37).WithChance().Text());
        game.Open("MapSence");
        setLastLevel(kLevel);
        // Marks the guide as seen, or it would come up over the popup. The tests of the guide
        // clear this again.
        SetHasGiftAdsGuided(true);
    }

    Ref<PopupManager> Open(int level = kLevel) {
        const auto popup = PopupManager::Open(level, BottomActivityType::Start);
        // Gives the popup time to come in before anything is tapped. A test that wants to be
        // quicker calls PopupManager::Open itself.
        game.Wait(1.6);
        return popup;
    }
};

TEST_F(StartPopup, PlayShowsTheGoalsAndEntersTheLevelAfterThePopupHasGone) {
    const auto popup = Open();
    EXPECT_TRUE(game.Shows("Level 100"));
    game.Press("Play");
    game.Wait(1.2);
    // The order is what counts here: the popup is already gone while the goals show, and the scene
    // changes after that.
    EXPECT_FALSE(popup);
    EXPECT_TRUE(game.Shows("37"));
    EXPECT_TRUE(ArrivesAt(game, "LevelScene"));
    EXPECT_EQ(getMapLevel(), kLevel);
}

TEST_F(StartPopup, TheLastLifeLeftAtStakeIsTakenAndLivesAreOfferedInstead) {
    UpdateHeart();
    setHeart(1);
    // The one life left is already at stake, so it is lost when the player goes on and none
    // remains to play with.
    setHeartUse(true);
    const auto popup = Open();
    game.Press("Play");
    game.Wait(3);
    EXPECT_EQ(getHeart(), 0);
    EXPECT_FALSE(popup->HasEnded());
    EXPECT_FALSE(game.FindButton("Play"));
    // The map level still has its starting value, so no level was entered.
    EXPECT_EQ(getMapLevel(), 1);
}

TEST_F(StartPopup, CloseStaysOnTheMapAndForfeitsTheExtraMoves) {
    // Three extra moves are waiting and must be gone after closing.
    SetAddRewardMoveChance(3);
    const auto popup = Open();
    popup->onClosed.Connect(popup, Hear("closed"));
    game.Press("Button_Close");
    game.Wait(3);
    EXPECT_FALSE(popup);
    EXPECT_EQ(heard, Texts{"closed"});
    EXPECT_EQ(AddRewardMoveChance(), 0);
    EXPECT_EQ(Scenes::Current(), "MapSence");
}

TEST_F(StartPopup, TheGiftGrowsWithTheDaysVideosAndStartsSmallTheNextDay) {
    script().video = Answer::Accept;
    // The first video fills slot 1, the second adds slot 2 and the third slot 3. The fourth adds
    // nothing more, and slot 0 stays empty throughout. The fifth gift falls on the next day and is
    // back to slot 1.
    const Slots expected[] = {{false, true, false, false},
                              {false, true, true, false},
                              {false, true, true, true},
                              {false, true, true, true},
                              {false, true, false, false}};
    for (int gift = 0; gift < SizeOf(expected); ++gift) {
        if (gift == 4) game.MoveClock(kSecondsPerDay);
        game.Open("MapSence");
        Open();
        TapTheGift(game);
        EXPECT_EQ(State().m_PreItemUse, expected[gift]) << gift;
        EXPECT_TRUE(ArrivesAt(game, "LevelScene"));
    }
}

TEST_F(StartPopup, TheGiftGrownTodayStaysGrownOnADayTheClockGoesBackTo) {
    script().video = Answer::Accept;
    // Three videos, then a day back, then on to the day after the first.
    const std::pair<double, Slots> gifts[] = {{0, {false, true, false, false}},
                                              {0, {false, true, true, false}},
                                              {0, {false, true, true, true}},
                                              {-kSecondsPerDay, {false, true, true, true}},
                                              {2 * kSecondsPerDay, {false, true, false, false}}};
    // Counted from the first day, the gifts fall on days 0, 0, 0, -1 and 1. Going back to day -1
    // keeps the grown gift, since the count starts anew only on a day later than the last one
    // counted.
    for (const auto& [turn, expected] : gifts) {
        SCOPED_TRACE(turn);
        game.MoveClock(turn);
        game.Open("MapSence");
        Open();
        TapTheGift(game);
        EXPECT_EQ(State().m_PreItemUse, expected);
        EXPECT_TRUE(ArrivesAt(game, "LevelScene"));
    }
}

TEST_F(StartPopup, AWatchedVideoStakesTheStreakOnceThoughItIsAlsoDismissed) {
    JoinStreak(1);
    // The level of the streak before it is staked. Staking moves it from CurLv to BefLv.
    SetActivityEnergyOneWinCurLv(2);
    SetActivityEnergyTakePrize(true);
    script().video = Answer::Accept;
    Open();
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("Win Streak"); }));
    EXPECT_EQ(GetActivityEnergyOneWinGetReward(), 1);
    game.Wait(3);
    TapTheGift(game);
    EXPECT_TRUE(ArrivesAt(game, "LevelScene"));
    // Staking a second time, when the popup is dismissed, would move the emptied level, and BefLv
    // would read 0 instead of 2.
    EXPECT_EQ(GetActivityEnergyOneWinBefLv(), 2);
    EXPECT_EQ(GetActivityEnergyOneWinCurLv(), 0);
}

TEST_F(StartPopup, PlayingBeforeTheStripHasComeInKeepsTheStreakAtStake) {
    JoinStreak(3);
    SetActivityEnergyOneWinCurLv(3);
    PopupManager::Open(kLevel, BottomActivityType::Start);
    // Long enough for Play to take a tap, but too short for the streak's strip, so the stake
    // cannot depend on the strip having been shown.
    game.Wait(0.6);
    game.Press("Play");
    EXPECT_TRUE(ArrivesAt(game, "LevelScene"));
    EXPECT_EQ(GetActivityEnergyOneWinBefLv(), 3);
}

TEST_F(StartPopup, ASkippedVideoStartsTheLevelWithoutTheGift) {
    script().video = Answer::Refuse;
    Open();
    TapTheGift(game);
    EXPECT_TRUE(ArrivesAt(game, "LevelScene"));
    EXPECT_EQ(State().m_PreItemUse, Slots{});
    // A video that was not watched does not count towards the day's larger gifts either.
    EXPECT_EQ(GetPreGiftAdsCount(), 0);
}

TEST_F(StartPopup, ARunningCooldownCountsDownAndGoes) {
    resetRewardAdsCDTime(AdsCDType::Ads_PreGift);
    // Five seconds of the cooldown are left here. Open() waits 1.6 of them, which leaves 3.4,
    // shown as 4; the four seconds waited below then run past the end.
    game.MoveClock(M_Functions::AdsCDTimeInSeconds - 5);
    Open();
    EXPECT_TRUE(game.Shows("00:00:04"));
    game.Wait(4);
    // The timer's object stays in place and is merely faded out.
    EXPECT_EQ(FindObject("Timer")->alpha, 0);
}

TEST_F(StartPopup, OfflineTheGiftOnlySaysSo) {
    script().online = false;
    const auto popup = Open();
    TapTheGift(game);
    EXPECT_TRUE(game.Shows("No connection"));
    game.Wait(2);
    EXPECT_FALSE(popup->HasEnded());
}

TEST_F(StartPopup, AFreeChargeOpensTheGiftWithoutAVideo) {
    SetFreeBoosterStarts(2);
    // With no video ready, the gift can open by the free charge alone.
    script().videoState = StandIn::Video::NotReady;
    Open();
    TapTheGift(game);
    EXPECT_EQ(GetFreeBoosterStarts(), 1);
    // A free opening leaves the day's video count as it was, so it does not make the next gift
    // larger.
    EXPECT_EQ(GetPreGiftAdsCount(), 0);
    // The free gift draws one or two boosters, so the slots are counted rather than compared. The
    // literals are long to match the signed type that the count comes back in.
    EXPECT_TRUE(Contains(std::array{1L, 2L}, std::ranges::count(State().m_PreItemUse, true)));
}

TEST_F(StartPopup, TheFirstGiftIsExplainedOnceAndEarlierLevelsHaveNone) {
    SetHasGiftAdsGuided(false);
    // Level 1 comes before the gift is introduced, so this opening must neither show the gift nor
    // use up its guide.
    Open(1);
    EXPECT_FALSE(game.FindButton("Gift"));
    game.Press("Button_Close");
    game.Wait(1);

    Open();
    game.Wait(2);
    EXPECT_TRUE(game.Shows("Open this gift"));
    // A tap in the corner, away from the gift, ends the explanation and leaves the gift to be
    // tapped.
    game.Tap({20, 20});
    EXPECT_TRUE(Offers(game, "Gift"));
    game.Wait(1);
    EXPECT_TRUE(HasGiftAdsGuided());
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

using StartPopupOnTheMap = MapTest;

TEST_F(StartPopupOnTheMap, TheGiftsGuideLeavesPlayInViewAndTheFirstTapOnItPlays) {
    // Comes before the arrival, so that the offer does not stand between the map and the level's
    // button.
    HaveSeenTheDaysVipOffer();
    Arrive(Vals::Inst()._giftAdsLevel);
    game.Wait(1);
    game.PressWhenReady(fmt::format("Level{}", Vals::Inst()._giftAdsLevel));
    ASSERT_TRUE(game.WaitUntil([this] { return game.Shows("Open this gift"); }, 5));
    game.Wait(1.5);
    const Ref<Object> play = FindObject("Play");
    EXPECT_EQ(game.Unseen(play), std::nullopt);
    // A guide that took the first tap for itself would leave the player on the map, and the
    // arrival below would fail.
    game.Tap(Game::PixelOf(play));
    EXPECT_TRUE(ArrivesAt(game, "LevelScene"));
    EXPECT_TRUE(HasGiftAdsGuided());
}

TEST_F(StartPopupOnTheMap, TheGiftsGuideIsDoneOnceTheGiftItPointsAtIsOpened) {
    // The video is watched to its end at once, or on the sheet that a real one puts up.
    for (const StandIn::Answer answer : {StandIn::Answer::Accept, StandIn::Answer::Ask}) {
        SCOPED_TRACE(answer == StandIn::Answer::Ask ? "on the sheet" : "at once");
        // The second round starts from a restarted game. The guide's flag outlives a restart, as
        // the end of this test relies on, so it is cleared by hand below.
        game.Restart();
        game.StartServices();
        AnswerVideos(answer);
        SetHasGiftAdsGuided(false);
        HaveSeenTheDaysVipOffer();
        const int level = Vals::Inst()._giftAdsLevel;
        Arrive(level);
        game.Wait(1);
        game.PressWhenReady(fmt::format("Level{}", level));
        ASSERT_TRUE(game.WaitUntil([this] { return game.Shows("Open this gift"); }, 5));
        game.Wait(1.5);
        // The player does what it says: the gift's video is watched, and the gift opens.
        TapTheGift(game);
        // Waits for a saved counter rather than a fixed time, because a video on the sheet takes
        // longer than one answered at once.
        ASSERT_TRUE(game.WaitUntil([] { return GetPreGiftAdsCount() > 0 || GetFreeBoosterStarts() > 0; }, 10));
        game.Wait(2);
        EXPECT_TRUE(HasGiftAdsGuided());
        // Into the level and back: the next start popup has no guide.
        BoardDriver driver(game);
        FindWayIntoLevel(driver);
        // Restarting before the second popup shows that the guide's end was saved and not merely
        // remembered.
        game.Restart();
        game.StartServices();
        HaveSeenTheDaysVipOffer();
        Arrive(level + 1);
        game.Wait(1);
        game.PressWhenReady(fmt::format("Level{}", level + 1));
        ASSERT_TRUE(game.WaitUntil([this] { return game.FindButton("Play").has_value(); }, 5));
        // Gives a guide that comes in late the time to appear before its absence is checked.
        game.Wait(3);
        EXPECT_FALSE(game.Shows("Open this gift"));
    }
}

TEST_F(StartPopupOnTheMap, TheGiftKeepsClearOfItsHeadingAsItDropsInAndBounces) {
    HaveSeenTheDaysVipOffer();
    Arrive(Vals::Inst()._giftAdsLevel);
    game.Wait(1);
    game.PressWhenReady(fmt::format("Level{}", Vals::Inst()._giftAdsLevel));
    ASSERT_TRUE(game.WaitUntil([this] { return game.FindButton("Play").has_value(); }, 5));
    const Ref<Text> headingText = game.ShownText("Free boosters");
    ASSERT_TRUE(headingText);
    const Ref<Object> heading = headingText->object();
    // The gift drops in, and then its lid springs up every few seconds.
    const Ref<Object> gift = FindObject("Gift");
    // Eight seconds at 60 frames a second, enough to take in the drop and some springs of the lid.
    constexpr int kFramesWatched = 8 * 60;
    int overlapping = 0;
    for (int frame = 0; frame < kFramesWatched; ++frame) {
        // Goes frame by frame, since an overlap in the middle of a bounce may last only a few
        // frames.
        game.Step(1);
        const std::optional<Rect> giftBox = Game::DrawnBox(gift);
        const std::optional<Rect> headingBox = Game::DrawnBox(heading);
        ASSERT_TRUE(headingBox);
        // A frame in which the gift has no drawn box counts as no overlap. The heading must have
        // one in each frame, or the test would pass with nothing to cover.
        overlapping += giftBox && giftBox->Overlaps(*headingBox);
    }
    EXPECT_EQ(overlapping, 0) << "frames in which the gift covers the heading";
    EXPECT_EQ(Errors::Count(), 0);
}

TEST(StartPopupGuide, CoversNothingThatThePopupShowsAtEitherSizeInEveryLanguage) {
    const int level = Vals::Inst()._giftAdsLevel;
    for (const int width : {540, 720}) {
        for (const char* locale : {"en", "de", "ja"}) {
            SCOPED_TRACE(fmt::format("{}x960 in {}", width, locale));
            Game game({.width = width, .height = 960, .locale = locale});
            MapTest::ArriveIn(game, level);
            // Records the VIP offer as shown today, which keeps it off the map.
            M_GameData::SetShowVipTimeInDay(M_Functions::GetTodaysDate());
            game.Wait(1);
            game.PressWhenReady(fmt::format("Level{}", level));
            // Found by its object's name, since the guide's words differ with the language.
            ASSERT_TRUE(game.WaitUntil([] { return bool(FindObject("GuideText")); }, 5));
            game.Wait(1.5);
            // The bubble reads whole, and so does all that the popup shows: its title and stars, the gift with the
            // boosters it may give and its tip, and Play.
            const Ref<Object> bubble = FindObject("GuideText");
            // An empty answer means that the object is seen whole; otherwise the answer goes into
            // the failure.
            EXPECT_EQ(game.NotSeenWhole(bubble), std::nullopt);
            for (const char* part : {"Title", "Stars_lighting", "Gift", "Tiers", "Tips", "Play"}) {
                EXPECT_EQ(game.NotSeenWhole(FindObject(part)), std::nullopt) << part;
            }
        }
    }
}

TEST(StartPopupGuide, WaitsForAStartPopupWithoutTheWinStreaksStripWhichStandsWhereItWould) {
    static constexpr int kLevel = 30;
    Game game({.width = 540, .height = 960});
    MapTest::ArriveIn(game, kLevel);
    M_GameData::SetShowVipTimeInDay(M_Functions::GetTodaysDate());
    const auto open = [&game] {
        game.Wait(1);
        // The offers that the day brings are closed first.
        while (!game.FindButton(fmt::format("Level{}", kLevel)) && game.FindButton("Button_Close")) {
            game.Press("Button_Close");
            game.Wait(1.5);
        }
        game.PressWhenReady(fmt::format("Level{}", kLevel));
        // Long enough for the strip or the guide to have come in, so that finding no guide means
        // it was held back.
        game.Wait(4);
    };
    JoinStreak(1);
    open();
    EXPECT_EQ(game.NotSeenWhole(FindObject("Strip")), std::nullopt);
    EXPECT_FALSE(game.Shows("Open this gift"));
    game.Press("Button_Close");
    // Holding the guide back must not count as having shown it, or the player would never get to
    // see it.
    EXPECT_FALSE(M_GameData::HasGiftAdsGuided());

    // Once the streak is over, the next start popup has the guide.
    M_GameData::SetIsInActivityEnergy(false);
    M_GameData::SetActivityEnergyIndex(static_cast<int>(ActivityEnergyName::None));
    open();
    EXPECT_TRUE(game.Shows("Open this gift"));
}

}  // namespace
}  // namespace quintaro
