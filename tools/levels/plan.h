#pragma once

#include <set>
#include <string>
#include <vector>

#include "curve.h"

namespace quintaro::levels {

/// When a mechanism enters, and how often it comes back compared with the others.
struct Introduction {
    std::string mechanism;
    int level = 0;
    int weight = 0;
};

/// The contents of data/plan.txt.
struct Plan {
    static Plan Read();

    bool Introduces(int level) const;

    int levelCount = 0;
    std::set<int> byHand;
    std::vector<Introduction> introductions;
};

/// Where a level stands on the curve, given the levels that are hard.
Place PlaceOf(const Plan& plan, const std::set<int>& hardLevels, int level);

}  // namespace quintaro::levels
