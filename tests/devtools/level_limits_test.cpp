#include <gtest/gtest.h>

#include "levels/moves_needed.h"
#include "levels/star_scores.h"

namespace quintaro::levels {
namespace {

struct Case {
    const char* name;
    std::vector<int> needed;
    int aim;
    int limit;
};

TEST(LevelLimits, WinAsNearTheAimAsWholeMovesAllow) {
    constexpr int kMost = 45;
    const std::vector<int> late(11, 30);
    std::vector<int> tied{17, 17, 17, 18, 18, 18, 18, 18, 18};
    tied.insert(tied.end(), late.begin(), late.end());
    const std::vector<Case> cases{
        // 15% of the games need 17 moves or fewer, 45% 18: the quantile's 18 would win twice the aim.
        {"many games need the same moves", tied, 22, 17},
        {"a limit below every game wins none", {20, 21, 22, 23}, 10, 19},
        {"the aim met exactly", {12, 12, 30, 30}, 50, 12},
        {"lost games and more moves than a level may have are no limit", {20, 20, 90, 90}, 90, 20},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        EXPECT_EQ(NearestLimit(one.needed, one.aim, kMost), one.limit);
    }
    EXPECT_EQ(Quantile(tied, 0.22f), 18.0f) << "the case above no longer shows the quantile's fault";
}

TEST(LevelLimits, StarScoresLieAMarkerApartOnTheBar) {
    struct StarCase {
        const char* name;
        StarScores stars;
        StarScores spread;
    };
    // A marker is 140 of the bar's 924: about 15% of the third score.
    const std::vector<StarCase> cases{
        {"apart already", {10000, 20000, 30000}, {10000, 20000, 30000}},
        {"second and third close", {15000, 32000, 33500}, {15000, 28000, 33500}},
        {"lowering the second crowds the first", {21000, 26000, 30000}, {20000, 25000, 30000}},
        {"first and second close", {9000, 10000, 30000}, {5000, 10000, 30000}},
        {"exactly a marker apart", {23000, 28000, 33000}, {23000, 28000, 33000}},
        {"no room for the first", {1500, 4000, 48500}, {0, 4000, 48500}},
    };
    for (const StarCase& one : cases) {
        SCOPED_TRACE(one.name);
        EXPECT_EQ(SpreadStars(one.stars), one.spread);
        EXPECT_EQ(StarsStandApart(one.stars), one.stars == one.spread);
        if (one.spread[0] > 0) {
            EXPECT_TRUE(StarsStandApart(one.spread));
        }
    }
    EXPECT_FALSE(StarsStandApart({23000, 28000, 33001})) << "a marker's width short by one point";
}

}  // namespace
}  // namespace quintaro::levels
