#pragma once

#include <map>
#include <vector>

#include "mechanisms.h"
#include "plan.h"

namespace quintaro::levels {

/// What a composed level is to be about.
struct Theme {
    /// One to three; the first leads.
    std::vector<const Mechanism*> mechanisms;
    bool isHard = false;
};

/// The theme of every level that is not made by hand. The mechanism that has waited longest for its weight comes next,
/// a new one is practised often at first, and no level has a mechanism or a goal of the level before it.
std::map<int, Theme> Schedule(const Plan& plan);

}  // namespace quintaro::levels
