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

Band BandOf(const Plan& plan, int level, bool isHard) {
    constexpr int kLastFirstStep = 10;
    constexpr int kLastEarlyLevel = 60;
    if (isHard) return {10, 22, 35};
    if (level <= kLastFirstStep) return {90, 100, 100};
    if (level <= kLastEarlyLevel || plan.Introduces(level)) return {60, 92, 100};
    return {35, 58, 85};
}

}  // namespace quintaro::levels
