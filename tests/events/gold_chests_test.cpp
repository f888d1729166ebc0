/*
 * Puts the joker and the gold chest on map buttons straight from their templates, without a draw,
 * and follows their routines to the end. Awaited routines are wrapped in small coroutines that set
 * a flag, so a test can tell a finished routine from a running one. The chest depends on the saved
 * timer day, which is therefore written before the chest is made.
 */
#include "events/map/gold_chests.h"

#include <gtest/gtest.h>

#include "core/util/wall_clock.h"
#include "events/map/reward_pack.h"
#include "map/map_test.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using GoldChests = MapTest;

TEST_F(GoldChests, TheJokerHopsOntoAButtonAndEndsExactlyOnItsFade) {
    HaveSeenTheDaysVipOffer();
    Arrive(30);
    const Ref<Map_GiftJoker> joker = Instantiate(Template("LevelRes/Events/Joker"))->Get<Map_GiftJoker>();
    const Ref<Object> target = ButtonOf(30);
    bool done = false;
    const auto hop = [](Ref<Map_GiftJoker> who, Ref<Object> onto, bool* flag) -> Routine {
        // The flag is set after the await, so it turns true when the hop has ended. It points at a
        // local of the test, which must outlive the routine.
        co_await who->coJumpToPos(onto, 0.7f, 1, Colour(1, 1, 1, 0.4f));
        *flag = true;
    };
    joker->StartRoutine(hop(joker, target, &done));
    // After 0.45 seconds the hop is still under way.
    game.Wait(0.45);
    EXPECT_FALSE(done);
    EXPECT_TRUE(game.WaitUntil([&] { return done; }, 2));
    EXPECT_FLOAT_EQ(joker->alpha(), 0.4f);
    // The joker ends as a child of the button, not merely drawn over it.
    EXPECT_EQ(joker->object()->parent(), target);
}

TEST_F(GoldChests, AChestCountsDownToTheDaysEndAndLeavesOrOpensForItsCoins) {
    HaveSeenTheDaysVipOffer();
    Arrive(100);
    SetGoldChestTimerInDay(M_Functions::GetTodaysDate());
    const Ref<Map_GoldChest> chest = Instantiate(Template("LevelRes/Events/GoldChest"))->Get<Map_GoldChest>();
    chest->ShowGoldChest(ButtonOf(100), 10, 2);
    game.Wait(1);
    EXPECT_TRUE(chest->isCountDown);
    EXPECT_FALSE(game.Texts().empty());
    // The day ends: the chest goes.
    game.MoveClock(M_Functions::GetTimeLastToday() + 1);
    game.Wait(2);
    // The Ref turns false once its chest is gone.
    EXPECT_FALSE(chest);

    // The clock now stands in the next day, so the timer is written again with the new date; the
    // old one would belong to a day that has passed.
    SetGoldChestTimerInDay(M_Functions::GetTodaysDate());
    SetGoldChestStartLevel(100);
    ASSERT_EQ(GoldChestLevels()[0], 100);
    const int coins = GetPlayerGold();
    const Ref<Map_GoldChest> opened = Instantiate(Template("LevelRes/Events/GoldChest"))->Get<Map_GoldChest>();
    opened->InitGoldChest(ButtonOf(100), 10, 1);
    bool done = false;
    const auto open = [](Ref<Map_GoldChest> which, bool* flag) -> Routine {
        co_await which->OpenGift();
        *flag = true;
    };
    opened->StartRoutine(open(opened, &done));
    game.Wait(1.5);
    ASSERT_TRUE(FindComponent<PopupPackInMap>());
    game.PressWhenReady("Open");
    // The chest leaves by itself after the pack is opened, and the coins are compared after that.
    EXPECT_TRUE(game.WaitUntil([&] { return !opened; }, 5));
    game.Wait(2);
    EXPECT_EQ(GetPlayerGold(), coins + 100);
}

}  // namespace
}  // namespace quintaro
