/*
 * Draws from a table of drop rates and shifts weight between its entries. The functions keep no
 * state; `EasedRates` scales the targets up and the other unkept entries down, and falls back to
 * the current table when the result would be unusable.
 */
#include "level/rules/rate_table.h"

#include <algorithm>
#include <numeric>

#include "core/util/chance.h"
#include "engine/base/lists.h"

namespace quintaro {
namespace {

constexpr int kWhole = 100;

}  // namespace

int DrawRateIndex(const ItemRateTable& rates) {
    int draw = M_Functions::RandomInt(kWhole);
    for (int i = 0; i < SizeOf(rates); ++i) {
        // With rates 30, 50 and 20, a draw of 65 falls to 35 and then to -15, which picks index 1.
        draw -= rates[i];
        if (draw < 0) return i;
    }
    return 0;
}

int FirstUntriedColour(const ItemRateTable& rates, const std::vector<int>& tried) {
    for (int i = 0; i < SizeOf(rates); ++i) {
        if (rates[i] > 0 && !Contains(tried, i + 1)) return i + 1;
    }
    return kNoColourLeft;
}

ItemRateTable EasedRates(const ItemRateTable& original, const ItemRateTable& current, const std::vector<int>& targets,
                         const std::vector<int>& kept, float factor) {
    int sum = 0, raised = 0, cap = kWhole;
    for (int i : targets) {
        sum += original[i];
        raised += static_cast<int>(static_cast<float>(original[i]) * factor);
    }
    for (int i : kept) cap -= current[i];
    // Also keeps both divisors below above zero, and returns early when `targets` is empty.
    if (sum == 0 || sum >= cap) return current;

    const double goal = std::min(raised, cap);
    ItemRateTable eased = current;
    for (int i = 0; i < SizeOf(eased); ++i) {
        if (Contains(kept, i)) continue;
        eased[i] =
            RoundToInt(Contains(targets, i) ? original[i] * goal / sum : original[i] * (cap - goal) / (cap - sum));
    }
    // Rounding can miss 100, and the first target absorbs the difference. Take five rates of 20,
    // one target, none kept and a factor of 1.5: the target gets 30 and the others 17.5, rounded
    // to 18. That makes 102, so the target ends at 28.
    eased[targets.front()] += kWhole - std::accumulate(eased.begin(), eased.end(), 0);
    // A single colour would match for ever.
    const bool isSound = std::ranges::min(eased) >= 0 && std::ranges::max(eased) < kWhole;
    return isSound ? eased : current;
}

}  // namespace quintaro
