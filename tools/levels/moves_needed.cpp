/*
 * Works out a move limit from the moves that sample games needed. A limit wins the games that
 * needed no more moves than it, so a game's place in the sorted list tells the wins. Quantile and
 * NearestLimit each sort their own copy and need at least one sample.
 */
#include "moves_needed.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quintaro::levels {

float Quantile(std::vector<int> samples, float share) {
    std::ranges::sort(samples);
    const float last = static_cast<float>(samples.size() - 1);
    // For n samples this is share * (n + 1) - 1: of 9, a half gives place 4, the middle, and a
    // quarter gives 1.5, between the second and third.
    const float place = std::clamp(share * (last + 2) - 1, 0.0f, last);
    const float below = std::floor(place);
    return std::lerp(static_cast<float>(samples[static_cast<size_t>(below)]),
                     static_cast<float>(samples[static_cast<size_t>(std::ceil(place))]), place - below);
}

int WinsAboveAim(int won, int games, int aim) {
    return 100 * won - aim * games;
}

int NearestLimit(std::vector<int> needed, int aim, int most) {
    std::ranges::sort(needed);
    const int games = static_cast<int>(needed.size());
    // Misses are in hundredths of a game. Below the fewest moves that any game needed, none is won.
    int best = needed.front() - 1;
    int bestMiss = aim * games;
    for (int game = 0; game < games; ++game) {
        // Games with equal needs are won together, so only the last of them has the full count.
        // For 10, 12, 12, 15 and an aim of 60, a limit of 12 misses by 300 - 240 = 60, the least.
        const bool isLastWithItsMoves = game + 1 == games || needed[game + 1] != needed[game];
        if (!isLastWithItsMoves || needed[game] > most) continue;
        const int miss = std::abs(WinsAboveAim(game + 1, games, aim));
        // On a tie the lower limit stays.
        if (miss < bestMiss) {
            best = needed[game];
            bestMiss = miss;
        }
    }
    return best;
}

}  // namespace quintaro::levels
