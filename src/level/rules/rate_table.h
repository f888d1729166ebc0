#pragma once

#include <vector>

#include "core/levels/level_file.h"

// Arithmetic on a table of drop rates. A colour here is an index into the table plus 1.

namespace quintaro {

inline constexpr int kNoColourLeft = 100;

/// An index drawn against 100; 0 when the rates fall short of the draw.
int DrawRateIndex(const ItemRateTable& rates);

/// The lowest colour that has a rate and is not among `tried`, or `kNoColourLeft`.
int FirstUntriedColour(const ItemRateTable& rates, const std::vector<int>& tried);

/// The rates with those at the indexes `targets` raised by `factor` over the level's own, at the cost of all that are
/// not in `kept`. They add up to 100. Where there is nothing to raise or nothing to take from, `current` comes back.
ItemRateTable EasedRates(const ItemRateTable& original, const ItemRateTable& current, const std::vector<int>& targets,
                         const std::vector<int>& kept, float factor);

}  // namespace quintaro
