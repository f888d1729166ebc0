/*
 * Walks through the levels in order and gives each the mechanisms it is about. A level that
 * introduces mechanisms gets just those; other composed levels draw a number and fill it with
 * those that have the strongest claim and suit both each other and the neighbouring levels. What
 * was chosen feeds the claims of later levels, so the levels have to be asked for one by one from
 * the first.
 */
#include "schedule.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace quintaro::levels {
namespace {

using Mechanisms = std::vector<const Mechanism*>;

/// How many mechanisms a level gets, drawn from these.
constexpr std::array kEarlyCounts{1, 2, 2, 2};
// One level in eight gets one mechanism, four get two and three get three.
constexpr std::array kLaterCounts{1, 2, 2, 2, 2, 3, 3, 3};
constexpr int kLastEarlyLevel = 120;
constexpr int kPracticeLevels = 25;
constexpr int kPracticeBoost = 6;

/// One in each ten, at a place that varies, and never just after an introduction.
bool IsHard(int level) {
    constexpr std::array kPlaces{8, 5, 9, 7, 0, 6, 9};
    // The tens pick the place, and the pattern repeats after 70 levels: 8, 15, 29, 37, 40, 56, 69,
    // then 78.
    return level % 10 == kPlaces[level / 10 % kPlaces.size()];
}

bool Resemble(const Mechanism& one, const Mechanism& other) {
    // Having no goal is not a goal in common, so two mechanisms without one can follow each other.
    return &one == &other || (one.goal != Collections::NoCollection && one.goal == other.goal);
}

class Scheduler {
public:
    explicit Scheduler(const Plan& plan) : plan_(plan) {}

    /// To be asked for each level in turn.
    Mechanisms Next(int level) {
        Mechanisms chosen = IntroducedAt(level);
        if (chosen.empty() && !plan_.byHand.contains(level)) {
            // Until now `neighbours_` held the level before. Adding what the next level introduces
            // keeps this one from taking it, or its goal, first.
            std::ranges::copy(IntroducedAt(level + 1), std::back_inserter(neighbours_));
            for (int count = Count(level); count > 0; --count) {
                // With nothing suitable left the level gets fewer than it drew.
                if (const Mechanism* next = MostDue(level, chosen)) chosen.push_back(next);
            }
        }
        for (const Mechanism* mechanism : chosen) lastSeen_[mechanism] = level;
        return neighbours_ = chosen;
    }

private:
    int Count(int level) {
        if (level <= kLastEarlyLevel) return kEarlyCounts[chance_.Range(0, SizeOf(kEarlyCounts))];
        return kLaterCounts[chance_.Range(0, SizeOf(kLaterCounts))];
    }

    Mechanisms IntroducedAt(int level) const {
        Mechanisms found;
        for (const Introduction& entry : plan_.introductions) {
            if (entry.level == level) found.push_back(&MechanismNamed(entry.mechanism));
        }
        return found;
    }

    bool Suits(const Mechanism& mechanism, const Mechanisms& chosen) const {
        // The first mechanism leads, so it must bring a goal; later ones may come without.
        if (chosen.empty() && mechanism.goal == Collections::NoCollection) return false;
        return std::ranges::all_of(chosen, [&](const Mechanism* other) { return mechanism.GoesWith(*other); }) &&
               std::ranges::none_of(neighbours_, [&](const Mechanism* other) { return Resemble(mechanism, *other); });
    }

    const Mechanism* MostDue(int level, const Mechanisms& chosen) {
        const Mechanism* best = nullptr;
        int bestClaim = 0;
        for (const Introduction& entry : plan_.introductions) {
            const Mechanism& mechanism = MechanismNamed(entry.mechanism);
            if (entry.level >= level || !Suits(mechanism, chosen)) continue;
            const int boost = level - entry.level <= kPracticeLevels ? kPracticeBoost : 1;
            // After 12 levels, a weight of 2 and a draw of 100 claim 2400, or 14400 within 25
            // levels of the introduction. As the best starts at 0, a weight of 0 is never chosen
            // here.
            const int claim = (level - lastSeen_[&mechanism]) * entry.weight * boost * chance_.Range(50, 150);
            if (claim <= bestClaim) continue;
            best = &mechanism;
            bestClaim = claim;
        }
        return best;
    }

    const Plan& plan_;
    // The fixed seed makes the same plan give the same schedule. One more draw anywhere shifts all
    // the later ones.
    RandomSource chance_{1};
    std::map<const Mechanism*, int> lastSeen_;
    Mechanisms neighbours_;
};

}  // namespace

std::map<int, Theme> Schedule(const Plan& plan) {
    Scheduler scheduler(plan);
    std::map<int, Theme> themes;
    for (int level = 1; level <= plan.levelCount; ++level) {
        // Hand-made levels are asked for too, though they get no theme, since what they introduce
        // counts as seen and as a neighbour.
        const Mechanisms mechanisms = scheduler.Next(level);
        if (!plan.byHand.contains(level)) themes[level] = {mechanisms, IsHard(level) && !plan.Introduces(level)};
    }
    return themes;
}

}  // namespace quintaro::levels
