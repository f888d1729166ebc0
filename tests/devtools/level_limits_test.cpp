#include <gtest/gtest.h>

#include "levels/moves_needed.h"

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

}  // namespace
}  // namespace quintaro::levels
