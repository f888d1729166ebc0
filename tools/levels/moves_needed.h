#pragma once

#include <vector>

// What the moves that a level's games needed say about its limit.

namespace quintaro::levels {

/// The value below which that share of further samples can be expected to lie.
float Quantile(std::vector<int> samples, float share);

/// How far `won` of `games` lie above the aim, a share in percent, in hundredths of a game.
int WinsAboveAim(int won, int games, int aim);

/// The limit, at most `most`, at which the share of won games in percent comes nearest to the aim. Moves come in whole
/// numbers, so many games need the same; a quantile would then land on a limit that wins far more than the aim.
int NearestLimit(std::vector<int> needed, int aim, int most);

}  // namespace quintaro::levels
