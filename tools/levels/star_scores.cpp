#include "star_scores.h"

#include <algorithm>

namespace quintaro::levels {
namespace {

// The level screen's top panel: the width of a star marker (the size of its picture) and the length of the bar it
// sits on, both in the panel's units.
constexpr int kMarkerWidth = 140;
constexpr int kBarLength = 924;

/// The highest whole step that lies at least a marker's width below `score` on a bar full at `full`.
int HighestClearBelow(int score, int full) {
    const int room = score * kBarLength - kMarkerWidth * full;
    return room < 0 ? 0 : room / kBarLength / kScoreStep * kScoreStep;
}

}  // namespace

bool StarsStandApart(const StarScores& stars) {
    const auto apart = [&](int lower, int higher) { return (higher - lower) * kBarLength >= kMarkerWidth * stars[2]; };
    return apart(stars[0], stars[1]) && apart(stars[1], stars[2]);
}

StarScores SpreadStars(StarScores stars) {
    stars[1] = std::min(stars[1], HighestClearBelow(stars[2], stars[2]));
    stars[0] = std::min(stars[0], HighestClearBelow(stars[1], stars[2]));
    return stars;
}

}  // namespace quintaro::levels
