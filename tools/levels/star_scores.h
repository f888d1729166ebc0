#pragma once

#include <array>

// How far apart a level's star scores must lie for the score bar to show them apart.

namespace quintaro::levels {

using StarScores = std::array<int, 3>;

/// Scores are multiples of this.
inline constexpr int kScoreStep = 500;

/// Whether the bar's markers, placed at each score's share of the third, keep clear of each other.
bool StarsStandApart(const StarScores& stars);

/// The stars with the first two lowered, by as little as whole steps allow, until they stand apart; the third stays.
/// Lower scores are still reached by every game that reached the old ones. The first star is 0 when the second leaves
/// no room below it; otherwise the result stands apart.
StarScores SpreadStars(StarScores stars);

}  // namespace quintaro::levels
