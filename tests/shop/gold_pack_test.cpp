/*
 * Checks the gold pack that stands by a level on the map for an hour and pays coins when the
 * player reaches that level in time, and also the gift lists of the ad packs. The tests set the
 * saved start time or move the clock to place the pack anywhere within its hour. They then follow
 * the number of packs left for the day, which drops by one when a pack is won and to 0 when one
 * runs out.
 */
#include "shop/gold_pack.h"

#include "core/tuning/vals.h"
#include "map/map_test.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using GoldPackOnTheMap = MapTest;

TEST_F(GoldPackOnTheMap, CountsItsHourDownAndEndsTheDaysPacksWhenItRunsOut) {
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    Arrive(30);
    // Started 600 seconds ago, the pack has 3600 - 600 = 3000 seconds left, and a moment later its
    // clock reads 49:5 and some digit.
    keys::GoldPackStartTime.Set(M_Functions::GetTimeStampToInt64() - 600);
    const Ref<GoldPack> pack = Instantiate(Template("LevelRes/Offers/GoldPack"))->Get<GoldPack>();
    game.Wait(1);
    EXPECT_NEAR(pack->secondsShown(), 3000, 2);
    EXPECT_TRUE(game.Shows("49:5"));
    game.MoveClock(3000);
    game.Wait(1);
    EXPECT_TRUE(pack->timedOut());
    EXPECT_EQ(GetTodaysGoldPackTimes(), 0);
    EXPECT_FALSE(pack->object()->activeSelf()) << "it plays its way out and hides";
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(GoldPackOnTheMap, TakenItLeavesAndTheNextPackStartsAFreshHour) {
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    Arrive(30);
    keys::GoldPackStartTime.Set(M_Functions::GetTimeStampToInt64() - 60);
    const Ref<GoldPack> pack = Instantiate(Template("LevelRes/Offers/GoldPack"))->Get<GoldPack>();
    game.Wait(0.5);
    pack->GoldPackGet();
    // The second call must do nothing, or the day would be left with no pack instead of one.
    pack->GoldPackGet();
    game.Wait(1);
    EXPECT_FALSE(pack->object()->activeSelf());
    EXPECT_EQ(GetTodaysGoldPackTimes(), 1) << "taken once";
    EXPECT_EQ(keys::GoldPackStartTime.Get(), 0) << "the next one starts its own hour";
}

TEST_F(GoldPackOnTheMap, StandsByItsLevelAndReachingThatLevelWithinTheHourWinsItsCoins) {
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    Arrive(40);
    game.Wait(1);
    const int level = GetGoldPackLevel();
    ASSERT_EQ(level, 45) << "five levels ahead";
    const Ref<GoldPack> pack = FindComponent<GoldPackOnMap>()->pack();
    ASSERT_TRUE(pack);
    EXPECT_TRUE(pack->object()->IsUnder(*ButtonOf(level)));
    EXPECT_TRUE(game.Shows("59:5"));

    // Half of the hour is gone, so the pack can still be won.
    game.MoveClock(1800);
    // A known balance to count from: the limits of 130 and 148 below mean a gain of 30 to 48
    // coins.
    keys::PlayerGold.Set(100);
    Arrive(level);
    game.Wait(4);
    EXPECT_GE(GetPlayerGold(), 130) << "the pack's coins";
    EXPECT_LE(GetPlayerGold(), 148);
    EXPECT_EQ(GetTodaysGoldPackTimes(), 1);
    EXPECT_FALSE(FindComponent<GoldPackOnMap>()->pack()->object()->activeSelf());
    const int coins = GetPlayerGold();

    game.Restart();
    Arrive(level);
    game.Wait(3);
    EXPECT_EQ(GetPlayerGold(), coins) << "won once";
    ASSERT_TRUE(FindComponent<GoldPackOnMap>()->pack()) << "the day's second pack";
    // Winning at level 45 sets up the next pack five levels on, at 50.
    EXPECT_EQ(GetGoldPackLevel(), level + 5);
    EXPECT_EQ(Errors::Count(), 0);
}

// A player who has gone well past the pack's level within its hour finds the map scrolled to the furthest level, and
// the pack stands by its button on a part of the map that is not shown, where nothing of it has woken yet.
TEST_F(GoldPackOnTheMap, WonOutOfSightItStillPaysItsCoins) {
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    Arrive(40);
    game.Wait(1);
    const int level = GetGoldPackLevel();
    game.MoveClock(1800);
    keys::PlayerGold.Set(100);
    // Level 57, twelve past the pack's 45, is far enough for the map to open on another part.
    Arrive(level + 12);
    const Ref<GoldPack> pack = FindComponent<GoldPackOnMap>()->pack();
    ASSERT_TRUE(pack);
    // The test proves something only while the pack is inactive, so it stops here if the pack is
    // showing.
    ASSERT_FALSE(pack->object()->active()) << "its panel is shown";
    game.Wait(4);
    EXPECT_GE(GetPlayerGold(), 130) << "the pack's coins";
    EXPECT_EQ(GetTodaysGoldPackTimes(), 1);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(GoldPackOnTheMap, ARunOutPackEndsTheDayAndNoneStandsUntilItsTimeComesRound) {
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    // 4000 seconds is more than the hour of 3600, so the pack ran out before the player arrived,
    // and with none left for the day no other may take its place.
    keys::GoldPackStartTime.Set(M_Functions::GetTimeStampToInt64() - 4000);
    keys::TodaysGoldPackTimes.Set(0);
    Arrive(30);
    game.Wait(1);
    EXPECT_FALSE(FindComponent<GoldPackOnMap>()->pack());
    EXPECT_FALSE(game.Shows("00:00"));
}

TEST(AdsGiftPacks, OfferTheirTwoOrThreeGiftsOrElseThreeOfAllAtRandom) {
    // Two or three flags give exactly those gifts, by number and in rising order.
    EXPECT_EQ((AdsGiftPack{.hammer = true, .rocket = true, .gold = true}.getGiftList()), (std::vector{0, 2, 5}));
    EXPECT_EQ((AdsGiftPack{.gold = true, .unlimitedlife = true}.getGiftList()), (std::vector{5, 6}));
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        // A single flag is too few for an offer, so three different gifts are drawn from all
        // seven, still in rising order.
        const std::vector<int> gifts = AdsGiftPack{.gold = true}.getGiftList();
        ASSERT_EQ(gifts.size(), 3);
        EXPECT_TRUE(std::ranges::is_sorted(gifts));
        EXPECT_EQ(std::set(gifts.begin(), gifts.end()).size(), 3);
        seen.insert(gifts.begin(), gifts.end());
    }
    // Over 200 draws each of the seven gifts has to turn up at least once.
    EXPECT_EQ(seen.size(), 7);
}

}  // namespace
}  // namespace quintaro
