/*
 * Steps a 64-bit state for each number and returns the upper half of the mixed result, which the
 * ranges scale to their bounds. Rules and looks draw from separate sources, made anew in each run
 * with seeds 1 and 2.
 */
#include "engine/base/random.h"

#include "engine/base/per_run.h"

namespace quintaro {
namespace {

struct Sources {
    RandomSource rules{1};
    RandomSource looks{2};
};

}  // namespace

// SplitMix64: neighbouring seeds give unrelated numbers, which matters because the game seeds with the clock's second.
uint32_t RandomSource::Next() {
    uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return (mixed ^ mixed >> 31) >> 32;
}

int RandomSource::Range(int least, int top) {
    if (top <= least) return least;
    const auto span = static_cast<uint64_t>(int64_t{top} - least);
    // Multiplying and shifting scales the draw to the span: for `Range(1, 7)` a draw of 0x80000000
    // gives 1 + 3 = 4, and the greatest draw gives 6.
    return static_cast<int>(least + static_cast<int64_t>(Next() * span >> 32));
}

float RandomSource::Range(float least, float most) {
    return least + (most - least) * static_cast<float>(Next() / double{UINT32_MAX});
}

RandomSource& Random::Rules() {
    return PerRun<Sources>().rules;
}

RandomSource& Random::Looks() {
    return PerRun<Sources>().looks;
}

}  // namespace quintaro
