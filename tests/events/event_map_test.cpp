/*
 * Plays the event side of the map: the drawer with its buttons, the packs that open over the map,
 * and the ways from there into a level. The EventMap tests mark the day's VIP offer as seen before
 * they arrive, then act through buttons and waits and read the result from the scene and the save.
 * The drawer test with several window shapes builds its own games instead, as the size is fixed
 * when a Game is made. Events are started either before the arrival, so that the map finds them,
 * or after it, to see the map catch up.
 */
#include <gtest/gtest.h>

#include "core/save/calendar.h"
#include "core/save/side_events.h"
#include "core/tuning/vals.h"
#include "core/util/wall_clock.h"
#include "events/event_popup_test.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/map/event_drawer.h"
#include "events/map/reward_pack.h"
#include "events/map/special_button.h"
#include "map/map_test.h"
#include "shop/offers/once_more.h"
#include "support/expected_errors.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using EventMap = MapTest;

/// A furthest level below the month-long events, whose buttons would otherwise stand in the drawer from the start.
constexpr int kBeforeTheMonthlyEvents = 70;
/// The same, for a level whose button stands on the map's left, clear of the drawer's column.
constexpr int kOnTheLeftBeforeTheMonthlyEvents = 67;

TEST_F(EventMap, TheDrawerHidesWhenEmptyAndComesBackForAnEventStartedLater) {
    HaveSeenTheDaysVipOffer();
    Arrive(kBeforeTheMonthlyEvents);
    game.Wait(1);
    const Ref<PullActivityModule> drawer = FindComponent<PullActivityModule>();
    ASSERT_TRUE(drawer);
    // Only the Frame child is hidden. The drawer's component is still found, and it has to bring
    // the frame back once an event starts.
    EXPECT_FALSE(drawer->object()->Child("Frame")->activeSelf());
    RefreshDeliciousCandy(M_Functions::GetTodaysDate());
    game.Wait(1);
    EXPECT_TRUE(game.FindButton("DeliciousCandy"));
    // Folded and pulled out again, it still holds the button.
    game.PressWhenReady("Fold");
    game.Wait(1.5);
    EXPECT_FALSE(game.FindButton("DeliciousCandy"));
    game.PressWhenReady("Pull");
    game.Wait(2);
    EXPECT_TRUE(game.FindButton("DeliciousCandy"));
}

TEST_F(EventMap, TheDrawerMeasuresTheButtonsItShowsAndScrollsThoseAfterTheFifth) {
    using enum SpecialBtnType;
    HaveSeenTheDaysVipOffer();
    Arrive(kOnTheLeftBeforeTheMonthlyEvents);
    game.Wait(0.5);
    const Ref<PullActivityModule> drawer = FindComponent<PullActivityModule>();
    const SpecialBtnType candy = ButtonTypeOf(ActivityName::DeliciousCandy);
    const SpecialBtnType eggs = ButtonTypeOf(ActivityName::LuckyEggs);
    const SpecialBtnType boom = ButtonTypeOf(ActivityName::CandyBoom);
    const SpecialBtnType joker = ButtonTypeOf(ActivityName::Joker);
    const SpecialBtnType lily = ButtonTypeOf(ActivityName::LilySale);
    // Measured on a real button, so the expected heights follow a change of its size.
    const float height = ActivityManage::Instance->Button(candy)->object()->size().y;
    // The buttons switched on, the height that the drawer shows of them, and the height of them
    // all.
    struct Case {
        std::vector<SpecialBtnType> shown;
        float open, all;
    };
    // Buttons are not switched off between the cases, so the longer list has to contain the
    // shorter one. With a height of 100, two buttons show 200 of 200, while seven show 510 of 700:
    // five buttons and 10 more.
    for (const Case& c :
         {Case{{OtherActivity, candy}, 2 * height, 2 * height},
          Case{{MainActivity, OtherActivity, candy, eggs, boom, joker, lily}, 5 * height + 10, 7 * height}}) {
        // Switched on directly, without starting their events: the measure depends on which
        // buttons are active.
        for (const SpecialBtnType type : c.shown) ActivityManage::Instance->Button(type)->object()->SetActive(true);
        EXPECT_FLOAT_EQ(drawer->GetHeight().shown, c.open) << c.shown.size();
        EXPECT_FLOAT_EQ(drawer->GetHeight().all, c.all) << c.shown.size();
    }
}

TEST(EventDrawer, ShowsAsManyButtonsAsLeaveTheCurrentLevelClearAndScrollsToTheRest) {
    // Levels whose buttons stand in the drawer's column at the opening, on the shapes of window where the drawer's
    // five buttons would reach down over them.
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2520}}) {
        for (const int level : {153, 154}) {
            SCOPED_TRACE(fmt::format("level {} at {}x{}", level, width, height));
            // A fresh game for each shape and level, so that neither the save nor the scroll
            // position carries over.
            Game game({.width = width, .height = height});
            game.StartServices();
            // Four of the day's kinds are running beside the month-long ones.
            const int today = M_Functions::GetTodaysDate();
            RefreshDeliciousCandy(today);
            RefreshCandyBoom(today);
            RefreshLuckyEggs(today);
            RefreshLilySale(today);
            SetShowVipTimeInDay(today);
            // A returning player, who has answered the privacy notice, comes in from the title.
            MapTest::ComeAsFarAs(game, level);
            ASSERT_NO_FATAL_FAILURE(MapTest::ComeFromTheTitle(game));
            // Whatever the arrival opens is closed, as a player looking at the map would.
            for (int i = 0; i < 5 && game.FindButton("Button_Close"); ++i) {
                // Each close is given time to finish, and time for a next popup to appear. The
                // loop ends when no close button is left, and after five at the latest.
                game.Press("Button_Close");
                game.Wait(1.5);
            }
            const Ref<PullActivityModule> drawer = FindComponent<PullActivityModule>();
            const Ref<Object> buttons = drawer->object()->Find("Frame/Content/Scroll/Buttons");
            std::vector<Ref<Object>> shown;
            for (const Ref<Object> button : buttons->children()) {
                // Inactive children belong to kinds without a button on show, and would make the
                // last one unreachable by scrolling.
                if (button->activeSelf()) shown.push_back(button);
            }
            // With fewer than five buttons, the drawer would not be long enough to reach down over
            // the level, and the checks below would prove nothing.
            ASSERT_GE(shown.size(), 5u);
            EXPECT_EQ(MapTest::NotSeenWholeThroughTheBeat(game, level), std::nullopt);
            EXPECT_TRUE(game.FindButton(shown.front()->name));
            // The last is reached by scrolling the drawer, as a finger does.
            EXPECT_TRUE(EventPopupTest::ScrollTheDrawerTo(game, shown.back()->name));
        }
    }
}

TEST_F(EventMap, TheCollectionButtonsDrawTheirBarsAsFarAsTheyAreFilled) {
    HaveSeenTheDaysVipOffer();
    game.StartServices();
    RefreshDeliciousCandy(M_Functions::GetTodaysDate());
    // Half of what is needed, so that the bar is neither empty nor complete: of 30, 15 are
    // collected. The counts are saved before the arrival, and the buttons have to draw them from
    // the start.
    SetDeliciousCandyCollectCount(GetDeliciousCandyNeedCountByLevel(DeliciousCandyLevel()) / 2);
    RefreshCandyBoom(M_Functions::GetTodaysDate());
    SetCandyBoomTargetCollectCount(CandyBoomTargetNeedCount() / 2);
    // Both popups were shown today, so that only the map's buttons wait on arrival.
    SetShowCurrentActivityFirstOfDay("DeliciousCandy");
    SetShowCurrentActivityFirstOfDay("CandyBoom");
    Arrive(kBeforeTheMonthlyEvents);
    game.Wait(1);
    for (const SpecialBtnType type :
         {ButtonTypeOf(ActivityName::DeliciousCandy), ButtonTypeOf(ActivityName::CandyBoom)}) {
        const Ref<Object> button = ActivityManage::Instance->Button(type)->object();
        SCOPED_TRACE(button->name);
        EXPECT_TRUE(game.FindButton(button->name));
        // An empty optional is the passing answer of these helpers. Unseen asks whether the part
        // shows at all, NotSeenWhole whether something covers a piece of it.
        EXPECT_EQ(game.Unseen(button->Find("Visual/Bar/Fill")), std::nullopt);
        EXPECT_EQ(game.Unseen(button->Find("Visual/Bar")), std::nullopt);
        // Read at a glance: no part of the bar lies under the countdown.
        EXPECT_EQ(game.NotSeenWhole(button->Find("Visual/Bar")), std::nullopt);
    }
    // A button of another kind draws no bar.
    EXPECT_FALSE(
        game.Seen(ActivityManage::Instance->Button(ButtonTypeOf(ActivityName::Joker))->object()->Find("Visual/Bar")));
}

TEST_F(EventMap, APackWithNothingInItClosesAndGoesOn) {
    HaveSeenTheDaysVipOffer();
    Arrive(100);
    game.Wait(0.5);
    bool wentOn = false;
    // This kind has no gift to give here, so the pack opens empty. The callback has to run all the
    // same, as it is what carries the map onward.
    PopupPackInMap::Open(ActivityName::Fertilizer, [&wentOn] { wentOn = true; });
    game.PressWhenReady("Open");
    game.Wait(2);
    EXPECT_TRUE(wentOn);
    EXPECT_FALSE(FindComponent<PopupPackInMap>());
    // An empty pack is still logged as an error, so both messages are expected by name.
    ExpectLoggedErrors({"没有正确获取到礼物数据", "no pop pack!"});
}

TEST_F(EventMap, ALevelOpenedRightAfterAPacksOpenHasNoOnceMoreOfferOverItsBoard) {
    HaveSeenTheDaysVipOffer();
    Arrive(Vals::Inst()._giftStartLevel);
    game.Wait(1);
    const int coins = GetPlayerGold();
    // Without a kind, the default pack for the level opens. The empty function means that nobody
    // waits for it to close.
    PopupPackInMap::Open(std::nullopt, {});
    game.PressWhenReady("Open");
    setMapLevel(Vals::Inst()._giftStartLevel);
    // Opened with no wait after the press, so the pack is still busy when the map goes away. The
    // coins must be paid nonetheless, and no offer may follow onto the board.
    game.Open("LevelScene");
    game.Wait(2);
    EXPECT_GT(GetPlayerGold(), coins);
    EXPECT_FALSE(FindComponent<PopupOnceMore>());
}

TEST_F(EventMap, TheDefaultPackPaysTheFirstGiftsAndTheLastGoldChestFinishesTheJokerOnce) {
    game.StartServices();
    SetGoldChestStartLevel(120);
    setLastLevel(120);
    // Read after the start level and the furthest level are set, so that the chests belong to this
    // joker.
    const std::array<int, 3> chests = GoldChestLevels();
    // Coins and hammers are what the pack adds; stamps is the total in the calendar afterwards.
    struct Case {
        int level;
        int coins;
        int hammers;
        int stamps;
    };
    const Vals& vals = Vals::Inst();
    // The last chest is opened twice on purpose: it pays its 300 coins both times, but the stamps
    // stay at 1.
    for (const Case& c : {Case{vals._giftStartLevel, 100, 0, 0}, Case{vals._giftGoldLevel, 50, 1, 0},
                          Case{chests[0], 100, 0, 0}, Case{chests[2], 300, 0, 1}, Case{chests[2], 300, 0, 1}}) {
        SCOPED_TRACE(fmt::format("level {}", c.level));
        HaveSeenTheDaysVipOffer();
        Arrive(c.level);
        game.Wait(1);
        // Read after the arrival and just before the pack, so that only its own gifts are
        // measured: 2 hammers before the _giftGoldLevel pack must be 3 after it.
        const int coins = GetPlayerGold(), hammers = getToolCount(M_Tool_Type::Hammer);
        bool wentOn = false;
        PopupPackInMap::Open(std::nullopt, [&wentOn] { wentOn = true; });
        game.PressWhenReady("Open");
        game.Wait(4);
        game.PressWhenReady("Button_Close");
        game.Wait(2);
        EXPECT_TRUE(wentOn);
        EXPECT_EQ(GetPlayerGold(), coins + c.coins);
        EXPECT_EQ(getToolCount(M_Tool_Type::Hammer), hammers + c.hammers);
        EXPECT_EQ(MonthlyActivityCalendarStamp(), c.stamps) << "the joker's stamp once a month";
        EXPECT_EQ(IsActivityHaveFinished(ActivityName::Joker), c.stamps > 0);
    }
    // Checked once for all five packs, as an error in any of them would still be counted here.
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(EventMap, EnteringAnEventLevelForgetsALifeLostOnAnOrdinaryOne) {
    game.StartServices();
    SetRefreshActivityDay(M_Functions::GetTodaysDate());
    ActivityManage::RefreshActivity(*Activity_Config::Inst().GetActivityInfo(ActivityName::Ice), 0);
    SetActivityLevel(3);
    // Set by hand, as a life lost on an ordinary level would leave it. Carried into the ladder, it
    // would count against an event level that has not been played yet.
    SetActivityIsUseHeart(true);
    HaveSeenTheDaysVipOffer();
    Arrive(100);
    game.Wait(1);
    ActivityManage::GoActivityCheckpoint();
    // Both flags are read before the wait for the scene, so the call itself has to set them and
    // not the level's start.
    EXPECT_TRUE(GetIsInActivity());
    EXPECT_FALSE(GetActivityIsUseHeart());
    ASSERT_TRUE(game.WaitUntil([] { return Scenes::Current() == "LevelScene"; }, 10));
    // Left before a swap: back on the map the ladder stands where it was.
    game.Open("MapSence");
    game.Wait(1);
    EXPECT_EQ(GetActivityLevel(), 3);
}

TEST_F(EventMap, ALevelButtonPlaysTheMapsLevelInNoEventsMode) {
    HaveSeenTheDaysVipOffer();
    Arrive(30);
    game.Wait(1);
    // Both modes are switched on as an event would leave them. No wait follows the press, so the
    // button has to clear them itself before the level reads them.
    State().isModGrow = State().isChallengeMod = true;
    game.PressWhenReady("Level30");
    EXPECT_FALSE(State().isModGrow);
    EXPECT_FALSE(State().isChallengeMod);
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

TEST_F(EventMap, APackOnTheMapWaitsUntilItsAdvertsRewardAndThenLeaves) {
    HaveSeenTheDaysVipOffer();
    Arrive(30);
    const Ref<Object> holder = Instantiate(Template("LevelRes/Events/MapPack"));
    // The component sits on the child named Pack, while the holder around it is what has to
    // disappear in the end.
    const Ref<PackInMap> pack = holder->Get<PackInMap>("Pack");
    pack->SetPack(4);
    game.Wait(1);
    EXPECT_EQ(pack->object()->Get<Skeleton>()->ClipName(1), "pack_XH");
    pack->ClosePack();
    // The pack is still there 0.3 seconds after closing and gone by 1.3, which leaves its reward
    // time to be seen.
    game.Wait(0.3);
    EXPECT_TRUE(holder);
    game.Wait(1);
    EXPECT_FALSE(holder);
}

}  // namespace
}  // namespace quintaro
