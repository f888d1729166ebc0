/*
 * Plays the candy collecting event on the map: a full stage claimed through the box, the last
 * stage ending the event and a win's candies flying to the button. Each test starts the event,
 * writes its stage and count into the save, and only then lets the map arrive, since the arrival
 * decides from them whether the popup opens and what it shows.
 */
#include <gtest/gtest.h>

#include "core/tasks/task_manager.h"
#include "core/util/wall_clock.h"
#include "events/kinds/delicious_candy/delicious_candy_popup.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/map/special_button.h"
#include "map/map_test.h"

namespace quintaro {
namespace {

using namespace M_GameData;

class DeliciousCandy : public MapTest {
protected:
    static constexpr int kFurthest = 100;

    void StartCandy() {
        game.StartServices();
        // Today is stored as drawn before the event starts, so the daily draw does not add events
        // of its own on arrival.
        SetRefreshActivityDay(M_Functions::GetTodaysDate());
        RefreshDeliciousCandy(M_Functions::GetTodaysDate());
    }

    static Ref<ActivityDeliciousCandy> Popup() {
        for (const Ref<Object> root : RootObjects()) {
            const Ref<ActivityDeliciousCandy> popup = root->Get<ActivityDeliciousCandy>();
            // A closing popup can still be among the roots while it waits to be destroyed.
            // Skipping it makes a closed popup count as gone.
            if (popup && !root->doomed()) return popup;
        }
        return {};
    }
};

TEST_F(DeliciousCandy, AFullStageIsClaimedThroughTheMapsBoxAndTheNextColourFollows) {
    StartCandy();
    // Five more than the 30 the first stage asks for. The surplus is not carried over: the next
    // stage starts at 0 of 50.
    SetDeliciousCandyCollectCount(35);
    const int coins = GetPlayerGold();
    HaveSeenTheDaysVipOffer();
    Arrive(kFurthest);
    game.Wait(2);
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(Popup()->isFull);
    EXPECT_TRUE(game.Shows("35/30"));
    game.PressWhenReady("Play");
    game.PressWhenReady("Box");
    game.PressWhenReady("Open");
    // The stage moves on with the grant, before the once-more offer.
    EXPECT_EQ(DeliciousCandyLevel(), 1);
    game.Wait(1);
    game.PressWhenReady("Button_Close");
    game.Wait(4);
    EXPECT_EQ(DeliciousCandyLevel(), 1);
    EXPECT_EQ(DeliciousCandyCollectCount(), 0);
    EXPECT_GT(GetPlayerGold(), coins);
    ASSERT_TRUE(Popup());
    EXPECT_FALSE(Popup()->isFull);
    EXPECT_TRUE(game.Shows("0/50"));
    game.PressWhenReady("Button_Close");
    game.Wait(2);
    EXPECT_FALSE(Popup());
    EXPECT_TRUE(game.FindButton("DeliciousCandy"));
}

TEST_F(DeliciousCandy, APlayThatIsNotFullOnlyClosesAndTheLastStageEndsTheEvent) {
    StartCandy();
    // Stages count from 0 and 5 is the last, so this claim completes the event instead of opening
    // another stage.
    SetDeliciousCandyLevel(5);
    SetDeliciousCandyCollectCount(130);
    HaveSeenTheDaysVipOffer();
    Arrive(kFurthest);
    game.PressWhenReady("Play");
    game.PressWhenReady("Box");
    game.PressWhenReady("Open");
    game.Wait(1);
    game.PressWhenReady("Button_Close");
    game.Wait(4);
    EXPECT_FALSE(Popup());
    EXPECT_TRUE(IsDeliciousCandyComplete());
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::DeliciousCandy));
    EXPECT_FALSE(game.FindButton("DeliciousCandy"));
}

TEST_F(DeliciousCandy, AGameThatEndsBetweenTheLastPackAndItsCloseLeavesNoStageToCollectFor) {
    StartCandy();
    // Stage 6 lies past the last one. The event was started today, yet its time left must read 0,
    // so neither popup nor button appears.
    SetDeliciousCandyLevel(6);
    EXPECT_EQ(GetDeliciousCandyTimeLeftInSeconds(), 0);
    HaveSeenTheDaysVipOffer();
    Arrive(kFurthest);
    game.Wait(2);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(game.FindButton("DeliciousCandy"));
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

TEST_F(DeliciousCandy, AWinsCandiesFlyToTheButtonWhichFillsFromTheCountBeforeThem) {
    StartCandy();
    // The popup's showing of the day is marked as done, so that it does not cover the flight.
    SetShowCurrentActivityFirstOfDay("DeliciousCandy");
    // The saved count of 12 already includes the 5 candies in flight. The queued data carries both
    // the 5 and the 7 from before them, so the bar starts at 7/30 and reaches 12/30 when they
    // land.
    SetDeliciousCandyCollectCount(12);
    LF_TaskManager::GetInstance().AddAddFlyProcessData(
        {LF_TaskDataType::Collect_Item_G, 5, 7, FlyTarget::Of(ActivityName::DeliciousCandy), true});
    HaveSeenTheDaysVipOffer();
    Arrive(kFurthest);
    game.Step(2);
    const Ref<Image> bar = ActivityManage::Instance->Button(ButtonTypeOf(ActivityName::DeliciousCandy))
                               ->object()
                               ->Get<Image>("Visual/Bar/Fill");
    EXPECT_NEAR(bar->fillAmount, 7.0f / 30, 1e-4);
    EXPECT_TRUE(game.WaitUntil([this] { return game.Shows("+5"); }, 4));
    // The flight is taken off the queue as it plays, so a later arrival does not repeat it.
    EXPECT_TRUE(LF_TaskManager::GetInstance().addFlyProcessDatas().empty());
    game.Wait(3);
    EXPECT_NEAR(bar->fillAmount, 12.0f / 30, 1e-4);
    EXPECT_EQ(game.Unseen(bar->object()), std::nullopt);
    EXPECT_FALSE(game.Shows("+5"));
}

}  // namespace
}  // namespace quintaro
