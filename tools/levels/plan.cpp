/*
 * Turns the lines of the plan file into a Plan and tells, from it and the set of hard levels,
 * where a level stands. The first word of a line decides how the rest is read; hand-made levels
 * and mechanisms add up over several lines, while a later count of levels replaces an earlier one.
 */
#include "plan.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "files.h"

namespace quintaro::levels {

Plan Plan::Read() {
    Plan plan;
    for (const Words& line : ReadLines(kPlanFile)) {
        if (line[0] == "levels") {
            plan.levelCount = Number(line.at(1));
        } else if (line[0] == "by-hand") {
            for (int level : NumbersIn({line.begin() + 1, line.end()})) plan.byHand.insert(level);
        } else if (line[0] == "mechanism") {
            plan.introductions.push_back({line.at(1), Number(line.at(2)), Number(line.at(3))});
        } else {
            Fail("the plan has a line that starts with \"{}\"", line[0]);
        }
    }
    return plan;
}

bool Plan::Introduces(int level) const {
    return std::ranges::count(introductions, level, &Introduction::level) > 0;
}

Place PlaceOf(const Plan& plan, const std::set<int>& hardLevels, int level) {
    constexpr int kLastFirstStep = 10;
    constexpr int kLastEarlyLevel = 60;
    Place place{.level = level, .followsHard = hardLevels.contains(level - 1)};
    // The order decides: a hard level stays hard even among the first ten, and level 5 is a first
    // step even if it introduces a mechanism.
    if (hardLevels.contains(level)) {
        place.role = Role::Hard;
    } else if (level <= kLastFirstStep) {
        place.role = Role::FirstSteps;
    } else if (level <= kLastEarlyLevel || plan.Introduces(level)) {
        place.role = Role::Teaching;
    }
    return place;
}

}  // namespace quintaro::levels
