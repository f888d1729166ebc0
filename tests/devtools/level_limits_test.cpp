/*
 * Checks the sums that turn played games into a level's move limit, star scores, win-rate band and
 * game seeds. Tables of worked cases drive the limit and star tests. The curve test mostly
 * compares levels with one another, so the curve may be retuned as long as those relations hold.
 * The last test keeps the series of seeds apart, so that games used to choose a limit are not the
 * ones that rate it.
 */
#include <gtest/gtest.h>

#include <set>

#include "levels/curve.h"
#include "levels/moves_needed.h"
#include "levels/rates.h"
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
        // A limit wins the games that need no more moves than it. With needs of 20 to 23 and an
        // aim of 10%, a limit of 20 wins 25%, 15 points off, while 19 wins none and is 10 off, so
        // 19 is expected. Where several limits win equally often the smallest is expected: 12 to
        // 29 each win half of {12, 12, 30, 30}.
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
        // A lowered score also lands on a whole thousand. With a third score of 33500 a marker is
        // about 5076 points, so the second must be 28424 or less and becomes 28000. The second is
        // settled before the first, which is measured from it: 26000 becomes 25000, and that
        // forces 21000 down to 20000.
        EXPECT_EQ(SpreadStars(one.stars), one.spread);
        EXPECT_EQ(StarsStandApart(one.stars), one.stars == one.spread);
        // A first score of 0 means that there was no room. With a third of 48500 a marker takes
        // about 7348 points, more than the whole second score of 4000.
        if (one.spread[0] > 0) {
            EXPECT_TRUE(StarsStandApart(one.spread));
        }
    }
    EXPECT_FALSE(StarsStandApart({23000, 28000, 33001})) << "a marker's width short by one point";
}

int AimAt(int level, bool followsHard = false) {
    return BandOf({.level = level, .role = Role::Ordinary, .followsHard = followsHard}).aim;
}

TEST(LevelCurve, OrdinaryLevelsGetHarderWithARhythm) {
    EXPECT_NEAR(AimAt(61), 70, 3) << "near level 60";
    EXPECT_NEAR(AimAt(1650), 50, 3) << "the last chapters";
    for (int chapter : {3, 20, 40, 56}) {
        const int first = chapter * kChapterLength + 1, last = first + kChapterLength - 1;
        EXPECT_LT(AimAt(last), AimAt(first)) << "a chapter's last level is harder than its first, from " << first;
        EXPECT_LE(AimAt(last + 1), AimAt(first)) << "the next chapter starts no easier than this one began";
        EXPECT_GT(AimAt(first + 5, true), AimAt(first + 4)) << "the level after a hard one gives release";
    }
    for (int level = 61; level < 1700; level += 7) {
        const Band band = BandOf({.level = level});
        EXPECT_TRUE(band.least < band.aim && band.aim < band.most && band.most <= 100) << level;
    }
    const Band hard = BandOf({.level = 300, .role = Role::Hard, .followsHard = true});
    // The hard band may overlap the ordinary one by less than five points, even with followsHard
    // set, which eases an ordinary level.
    EXPECT_LT(hard.most, BandOf({.level = 300}).least + 5) << "a hard level stays hard";
}

TEST(LevelCurve, ABandHoldsTheExactRateNotAWholePercent) {
    struct Case {
        int wins;
        bool isInBand;
    };
    // Of 300 games, in a band of 60 to 76%.
    for (const auto [wins, isInBand] :
         {Case{180, true}, Case{179, false}, Case{228, true}, Case{229, false}, Case{230, false}, Case{200, true}}) {
        // The percent is cut to a whole number, so 228, 229 and 230 wins of 300 all give 76. Of
        // these just 228 is in the band, so the answer has to come from wins and games.
        const Rating rating{.percent = 100 * wins / 300, .least = 60, .most = 76, .games = 300, .wins = wins};
        EXPECT_EQ(rating.IsInBand(), isInBand) << wins << " wins";
    }
}

TEST(LevelSeries, NoGameIsPlayedOnTwoSeriesAndEachRatedSeriesKeepsItsOwnTable) {
    constexpr std::array kAll{Series::Tuning, Series::Rating, Series::Proof, Series::Second, Series::HeldOut};
    // The games of a series, as seeds from its first to its last, over neighbouring levels and an event's.
    std::map<uint64_t, uint64_t> taken;
    for (int level : {1, 2, 3, 1709, 1710, 10001, 10002}) {
        for (Series series : kAll) {
            const uint64_t first = SeedOf(level, series, 0), last = SeedOf(level, series, kSeedsPerSeries - 1);
            // The map holds ranges by their first seed. It is enough to look at two neighbours:
            // the range that starts at or after this one must start past its end, and the one
            // before must have ended already.
            const auto next = taken.lower_bound(first);
            EXPECT_TRUE(next == taken.end() || next->first > last) << level << ", series " << static_cast<int>(series);
            EXPECT_TRUE(next == taken.begin() || std::prev(next)->second < first)
                << level << ", series " << static_cast<int>(series);
            taken[first] = last;
        }
    }
    std::set<Series> series;
    std::set<std::string> files, flags;
    for (const RatedSeries& rated : kRatedSeries) {
        EXPECT_NE(rated.series, Series::Tuning) << rated.title << ": the layouts and limits are chosen on it";
        series.insert(rated.series);
        files.insert(rated.file);
        flags.insert(rated.flag);
    }
    EXPECT_EQ(series.size(), kRatedSeries.size());
    EXPECT_EQ(files.size(), kRatedSeries.size()) << "each series keeps a table of its own";
    EXPECT_EQ(flags.size(), kRatedSeries.size());
    EXPECT_TRUE(series.contains(Series::HeldOut)) << "a series that no choice is made on";
    EXPECT_EQ(std::ranges::count_if(kRatedSeries, &RatedSeries::coversEveryLevel), 1);
}

}  // namespace
}  // namespace quintaro::levels
