/*
 * Draws through the shared Random generator, except for the shuffle, which has a source of its
 * own. The two functions that reseed it with the clock's second also determine what later draws
 * give, until the next seeding.
 */
#include "core/util/chance.h"

#include <numeric>

#include "core/util/constants.h"
#include "core/util/wall_clock.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/base/time.h"

namespace quintaro {

int M_Functions::RandomInt(int n) {
    constexpr int kLargestFoldedRange = 100;
    constexpr int kFoldedDraw = 10000;
    if (n > kLargestFoldedRange) return Random::Range(0, n);
    if (n == 0) return 0;
    // Folds a wide draw into the range: for n = 6, a draw of 9999 gives 3.
    return Random::Range(0, kFoldedDraw) % n;
}

int M_Functions::RandomIntBySecond(int n) {
    Random::Seed(DateTime::Now().second);
    return n > 0 ? Random::Range(0, n) : 0;
}

int M_Functions::GetIndexByWeight(std::span<const int> weights) {
    Random::Seed(DateTime::Now().second);
    // Weights {2, 3} draw from 1 to 5: 1 and 2 give index 0, 3 to 5 give index 1. A weight of 0
    // among positive ones is passed over.
    int left = Random::Range(1, std::accumulate(weights.begin(), weights.end(), 0) + 1);
    for (int index = 0; index < SizeOf(weights); ++index) {
        left -= weights[index];
        if (left <= 0) return index;
    }
    return 0;
}

void M_Functions::RefreshGrassRate() {
    auto& rates = State().GrassAddRate;
    const float total = std::accumulate(rates.begin(), rates.end(), 0.0f);
    // A sum of 0 has no proportions to keep and would divide by zero below.
    if (total <= 0) return;
    for (float& rate : rates) rate = rate * 100 / total;
}

int M_Functions::GetRandomPowerOfGrass() {
    const auto& rates = State().GrassAddRate;
    const auto draw = static_cast<float>(RandomInt(100));
    float sum = 0;
    for (int power = 0; power < SizeOf(rates); ++power) {
        sum += rates[power];
        // The comparison is strict because draws start at 0: a first rate of 40 takes exactly the
        // draws 0 to 39.
        if (sum > draw) return power;
    }
    return 0;
}

int Common_Expand::RandomIndex(int count) {
    return Random::Range(0, count);
}

std::vector<int> Common_Expand::randomList_Int(std::vector<int> values) {
    RandomSource(static_cast<int64_t>(Time::LocalSeconds() * 1000)).Shuffle(values);
    return values;
}

}  // namespace quintaro
