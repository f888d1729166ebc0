// The candy tree's and the flower bed's popups in every language and shape of screen.
#include <gtest/gtest.h>

#include "core/save/calendar.h"
#include "core/save/daily_rewards.h"
#include "engine/base/lists.h"
#include "map/map_test.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

// One state in which a garden popup is opened. prepare writes saved state, so it has to run after
// the services start and before the arrival, the order that Open keeps.
struct GardenCase {
    const char* name;
    std::function<void()> prepare;
    /// The map button that opens it, and the buttons that it must show.
    const char* opener;
    std::vector<const char*> buttons;
};

// The tree stands here twice because its state decides its buttons: the sapling shows Water, the
// fruit tree Claim.
const GardenCase kCases[] = {
    {"the sapling",
     [] {
         ResetWateringActivity();
         SetWateringDropCount(12345);
     },
     "WateringTree",
     {"Water", "Button_Close"}},
    {"the fruit tree",
     [] {
         ResetWateringActivity();
         SetWateringTreeTotalExp(1000);
         SetWateringTreeGrowthState(WaterTree::FruitTree);
     },
     "WateringTree",
     {"Claim", "Button_Close"}},
    {"the flower bed",
     [] {
         ResetFertilizerActivity();
         SetFertilizerCount(12345);
         // Two in bloom: no line is complete, so no gift box covers the bed.
         for (const int flower : {1, 5}) SetFlowersFertilizerCount(flower, 3);
     },
     "Fertilizer",
     {"Flower1", "Flower3", "Flower7", "Flower9", "Button_Close"}},
};

void Open(Game& game, const GardenCase& garden) {
    game.StartServices();
    // Today's bonus and VIP offer are marked as dealt with before the arrival, so that neither
    // stands over the map when the opener is pressed.
    SetDailyBonusClaimed();
    SetShowVipTimeInDay(M_Functions::GetTodaysDate());
    garden.prepare();
    MapTest::ArriveIn(game, 150);
    game.PressWhenReady(garden.opener);
    game.Wait(2);
}

TEST(GardenPopups, EveryShownTextFitsInEveryLanguage) {
    for (const char* locale : {"en", "de", "fr", "es", "it", "ru", "ja", "zh_CN", "zh_TW"}) {
        for (const GardenCase& garden : kCases) {
            SCOPED_TRACE(fmt::format("{} in {}", garden.name, locale));
            // A new Game for each pair keeps one case's popup and state out of the next; 9 locales
            // by 3 cases make 27 games.
            Game game({.width = 540, .height = 960, .locale = locale});
            Open(game, garden);
            ExpectEveryShownTextReadable(game);
        }
    }
}

TEST(GardenPopups, EveryButtonLiesWhollyOnTheScreenInEveryShape) {
    // The shapes run from 9:20 (432x960) over 9:16 (540x960) to 3:4 (720x960).
    const GameOptions devices[] = {{.width = 540, .height = 960, .locale = "en"},
                                   {.width = 432, .height = 960, .locale = "de"},
                                   {.width = 720, .height = 960, .locale = "ru"}};
    for (const GameOptions& device : devices) {
        for (const GardenCase& garden : kCases) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", garden.name, device.width, device.height));
            Game game(device);
            Open(game, garden);
            ExpectWhollyOnScreen(game, garden.buttons);
        }
    }
}

TEST(GardenPopups, RandomTapsLeaveNoErrorAndNoPrizeTwice) {
    for (const GardenCase& garden : kCases) {
        SCOPED_TRACE(garden.name);
        // With the seed fixed, a failure can be met again.
        Game game({.seed = 7});
        Open(game, garden);
        game.Monkey(200);
        EXPECT_LE(GetWateringPrize(), 1);
        // A prize count of 1 must come with a finished event; a count of 0 passes whether the
        // event has finished or not.
        EXPECT_TRUE(GetWateringPrize() == 0 || IsActivityHaveFinished(ActivityName::Watering));
        for (int line = 1; line <= SizeOf(m_kRewardCombination); ++line) {
            if (GetFlowersCombinationReward(line) == 0) continue;
            for (const int flower : m_kRewardCombination[line - 1]) EXPECT_EQ(GetFlowersFertilizerCount(flower), 3);
        }
    }
}

}  // namespace
}  // namespace quintaro
