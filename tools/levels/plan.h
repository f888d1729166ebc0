#pragma once

#include <set>
#include <string>
#include <vector>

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

/// The win rates, in percent, that a level may have, and the one that tuning aims for.
struct Band {
    int least = 0;
    int aim = 0;
    int most = 0;
};

Band BandOf(const Plan& plan, int level, bool isHard);

}  // namespace quintaro::levels
