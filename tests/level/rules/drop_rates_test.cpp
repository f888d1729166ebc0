/*
 * Checks how likely each colour is to drop, first with the bare EasedRates function and then in a
 * played level, whose rates leave OrigRates after a failure or when few moves remain. A table
 * holds one percentage per colour, with Green at index 0. The tables compared here add up to 100,
 * so whatever the targets gain, other colours must lose.
 */
#include "level/rules/drop_rates.h"

#include <gtest/gtest.h>

#include "core/save/progress.h"
#include "level/rules/level_ending.h"
#include "level/rules/moves.h"
#include "level/rules/rate_table.h"
#include "support/play.h"

namespace quintaro {
namespace {

constexpr ItemRateTable kEven{17, 17, 17, 17, 16, 16};
const std::vector<M_ItemColor> kFiveColours{Green, Yellow, Blue, Red, Violet};

TEST(EasedRates, RaiseTheTargetsAtTheCostOfTheRest) {
    // Green goes to 17 * 1.3 = 22.1, cut to 22. The 78 left are shared over the other 83, so 17
    // becomes 15.98 and 16 becomes 15.04.
    EXPECT_EQ(EasedRates(kEven, kEven, {0}, {}, 1.3f), (ItemRateTable{22, 16, 16, 16, 15, 15}));
    // Of the 83 that red leaves, green takes 23 and the others 60/66 of theirs: 15 each, which adds up to 100.
    EXPECT_EQ(EasedRates(kEven, kEven, {0}, {3}, 1.4f), (ItemRateTable{23, 15, 15, 17, 15, 15}));
    // 24 + 24 leave 52: 13.4, 13.4, 12.6 and 12.6 round to 13 each.
    EXPECT_EQ(EasedRates(kEven, kEven, {1, 2}, {}, 1.45f), (ItemRateTable{13, 24, 24, 13, 13, 13}));
}

TEST(EasedRates, ChangeNothingWhenThatWouldBreakTheLevel) {
    constexpr ItemRateTable kThree{60, 20, 20};
    EXPECT_EQ(EasedRates(kThree, kThree, {5}, {}, 1.3f), kThree) << "the target never drops";
    // 60 * 1.89 is 113, more than the whole 100, so nothing would remain for the other two.
    EXPECT_EQ(EasedRates(kThree, kThree, {0}, {}, 1.89f), kThree) << "only one colour would be left";
    EXPECT_EQ(EasedRates(kThree, kThree, {0}, {1, 2}, 1.3f), kThree) << "every other colour is a goal";
}

TEST(DropRates, FavourTheGoalsOfALevelThatWasFailed) {
    Play play(Level().Goal(Red, 30).Colours(kFiveColours),
              {.number = 10, .before = [] { M_GameData::SetLevelEnd(10, true); }});
    // Red is raised to 26 and the others round from 18.5 to 18; red gets the 2 that are left over.
    EXPECT_EQ(play.level().rates.ItemRates, (ItemRateTable{18, 18, 18, 28, 18}));
}

TEST(DropRates, FavourTheWeakestGoalInTheLastFiveMovesUntilAContinue) {
    Play play(Level().Goal(Red, 30).Moves(7).Colours(kFiveColours));
    LevelManager& level = play.level();
    level.moves.moveOnce();
    EXPECT_EQ(level.rates.ItemRates, level.OrigRates);
    level.moves.moveOnce();
    EXPECT_EQ(level.rates.ItemRates, (ItemRateTable{18, 18, 18, 28, 18}));

    // 1 + 5 from the continue - 1 for the move is 5 again, yet the rates stay plain because a
    // continue has been used.
    level.StepLeft = 1;
    level.ending.AdsRevive();
    level.moves.moveOnce();
    EXPECT_EQ(level.StepLeft, 5);
    EXPECT_EQ(level.rates.ItemRates, level.OrigRates);
}

TEST(DropRates, DrawOnlyWhatTheLevelHas) {
    Play play(Level().Colours({Green, Blue, Violet, Orange}).Line("DERIVE 0/22/3/68/0/69/1"));
    DropRates& rates = play.level().rates;
    int books = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        ASSERT_TRUE(IsAnyOf(rates.RandomItemColor(), 0, 2, 4, 5));
        const int product = rates.GetDeriveItemID();
        ASSERT_TRUE(IsAnyOf(product, 22, 69));
        books += product == 22;
    }
    // Product 22 has weight 3 and 69 has weight 1, so 22 is expected in 3/4 of 1000 draws. Weight
    // 0 keeps 68 out.
    EXPECT_NEAR(books, 750, 50);
    EXPECT_EQ(rates.ChangeItemIndex({1, 3}), 5);
    EXPECT_EQ(rates.CheckActiveKind(), 6);
    EXPECT_FALSE(rates.MarchItemIndex());

    const auto slices = rates.checkBombColors();
    EXPECT_EQ(std::vector(slices.begin(), slices.begin() + 4), (std::vector{Green, Blue, Violet, Orange}));
    EXPECT_LT(slices[4], slices[5]);

    rates.SetHarvestRate();
    // Red, at index 3, is left out and the other five share 100 evenly, even Yellow, which this
    // level lacks.
    EXPECT_EQ(rates.ItemRates, (ItemRateTable{20, 20, 20, 0, 20, 20}));
}

}  // namespace
}  // namespace quintaro
