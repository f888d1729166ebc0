/*
 * Opens the start popup on the map twice, first with no event and then with two running, and
 * compares the badges it shows.
 */
#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "core/util/wall_clock.h"
#include "engine/engine.h"
#include "map/map_test.h"
#include "screens/start/start_popup.h"
#include "support/screens.h"

namespace quintaro {
namespace {

class StartBadges : public MapTest {};

TEST_F(StartBadges, TheStartPopupShowsTheBadgesThatTheRunningKindsGiveIt) {
    HaveSeenTheDaysVipOffer();
    Arrive(200);
    game.Wait(2);
    PopupManager::Open(150, BottomActivityType::Null);
    game.Wait(2);
    EXPECT_FALSE(FindObject("LuckyEgg")) << "no event runs";
    // The first popup has to be gone, or the later search for the badges could find the old ones.
    Destroy(FindComponent<PopupManager>()->object());
    game.Wait(0.1);
    ASSERT_FALSE(FindObject("Badges"));
    M_GameData::RefreshLuckyEggs(M_Functions::GetTodaysDate());
    StartDoubleSweet(2);
    PopupManager::Open(200, BottomActivityType::Null);
    game.Wait(2);
    const Ref<Object> badges = FindObject("Badges");
    ASSERT_TRUE(badges);
    EXPECT_TRUE(badges->Child("LuckyEgg")->active());
    EXPECT_TRUE(badges->Child("DoubleSweet")->active());
    // Two was passed to StartDoubleSweet, so the second mark is lit and the third is not.
    EXPECT_TRUE(badges->Find("DoubleSweet/bg/Mark2/green")->active());
    EXPECT_FALSE(badges->Find("DoubleSweet/bg/Mark3/green")->active());
}

}  // namespace
}  // namespace quintaro
