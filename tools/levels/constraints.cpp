/*
 * Reads level texts and says in words which rules they break. `FindFaultsIn` parses the text once,
 * asks each entry of the rule table, and with a plan adds the rules that depend on the level's
 * place on the map. An error while reading becomes a fault like the others, so callers get a list
 * in any case, and an empty one means that the rules are kept. `Parsed` also serves other
 * commands, and there its failure goes on to the caller.
 */
#include "constraints.h"

#include <numeric>

#include "engine/base/lists.h"
#include "mechanisms.h"
#include "star_scores.h"
#include "trial.h"

namespace quintaro::levels {
namespace {

using Goal = Collections;
using State = M_SquareState;

constexpr int kFirstHardLevel = 20;

/// The cells that hold one of these codes, hidden or not, in the main layer or the floor.
std::vector<Cell> CellsWith(const LevelFile& file, State first, State last) {
    // A cell is listed once even if both layers match. `Released` turns a hidden code into the one
    // it hides, so things that still wait under cover count too.
    std::vector<Cell> cells;
    std::ranges::copy_if(kCellsByRow, std::back_inserter(cells), [&](Cell cell) {
        return Between(Released(file.map_Upper[cell]), first, last) ||
               Between(Released(file.map_Bottom[cell]), first, last);
    });
    return cells;
}

bool Holds(const LevelFile& file, State code) {
    return !CellsWith(file, code, code).empty();
}

bool HasGoal(const LevelFile& file, std::initializer_list<Goal> kinds) {
    // The counts are not looked at, only the kinds.
    return std::ranges::any_of(kinds, [&](Goal kind) { return Contains(file.m_Collections, kind); });
}

bool HasGoalThatNeverFills(const LevelFile& file) {
    return std::ranges::any_of(file.m_Collections, [](Goal kind) {
        return IsAnyOf(kind, Goal::DeriveBox, Goal::Item_Hen, Goal::Cream) ||
               Between(kind, Goal::Book_Y, Goal::Book_O) || Between(kind, Goal::Stone_Y, Goal::Stone_O) ||
               Between(kind, Goal::Small_Row_IceBear, Goal::Small_Col_IceBear);
    });
}

bool HasSoundColourGoals(const LevelFile& file) {
    // A book goal is turned down unless the level collects.
    if (HasGoal(file, {Goal::Book, Goal::Book_G}) && !file.isMod_Collect) return false;
    return std::ranges::all_of(file.m_Collections, [&](Goal kind) {
        // Colours count from 1 and the rates from 0, so the goal with number 3 looks at rate 2. At
        // a rate of 0 that colour would not drop and the goal could not be filled that way.
        return !Between(kind, Goal::Item_G, Goal::Item_O) || (file.isMod_Collect && file.OrigRates[Num(kind) - 1] > 0);
    });
}

bool HasSoundRates(const LevelFile& file) {
    const ItemRateTable& rates = file.OrigRates;
    // The sum takes in the whole table, but only the leading entries are colours. Rates of 50 and
    // 50 make 100 and still fail, for want of a third colour.
    return std::accumulate(rates.begin(), rates.end(), 0) == 100 &&
           std::count_if(rates.begin(), rates.begin() + kColourCount, [](int rate) { return rate > 0; }) >= 3;
}

bool HasSoundSkill(const LevelFile& file) {
    // `all_of` is true for an empty list, so a level without any skill has to be caught first.
    return !file.m_CollegeSkills.empty() && std::ranges::all_of(file.m_CollegeSkills, [](const M_CollegeSkill& skill) {
        return IsAnyOf(Num(skill.Index), 0, 1, 3, 12, 13, 14, 15) && skill.NeedCount >= 3;
    });
}

bool HasClearWayForDogs(const LevelFile& file) {
    for (Cell dog : CellsWith(file, State::CookieDog, State::CookieDog)) {
        // The strip is two wide and runs from the bottom row up to the dog's own: a dog at 3/5 has
        // twelve cells checked, x 3 and 4 at y 0 to 5.
        for (Cell cell : CellsOfRectangle({dog.x, 0}, 2, dog.y + 1)) {
            // Only entrances are in the way here; exits are not tested.
            if (std::ranges::count(file.doors, cell, &PassDoorCfg::Pos_DoorIn) > 0) return false;
            if (file.crossWallMap[{dog.x + 1, cell.y}] != 0) return false;
        }
    }
    return true;
}

bool HasPortalsAtEndsOfRuns(const LevelFile& file) {
    // Outside the board counts as a hole too, so a portal may stand at the very edge.
    const auto isHole = [&](Cell cell) { return file.map_Upper.ValueOr(cell, State::Empty) == State::Empty; };
    return std::ranges::all_of(file.doors, [&](const PassDoorCfg& door) {
        return isHole(Towards(door.Pos_DoorIn, Forward::Down)) && isHole(Towards(door.Pos_DoorOut, Forward::Up));
    });
}

bool HasNothingLargeOnConveyors(const LevelFile& file) {
    for (Cell corner : kCellsByRow) {
        // A large thing is stored at its corner alone. Its footprint gives all its cells, so a
        // belt under any of them is found.
        const std::vector<Cell> cells = Footprint(Released(file.map_Upper[corner]), corner);
        const auto isUnder = [&](const PassLineCfg& belt) { return Contains(cells, belt.cell); };
        // Things of a single cell may ride, so they are let through.
        if (cells.size() > 1 && std::ranges::any_of(file.conveyors, isUnder)) return false;
    }
    return true;
}

bool HasIceForTheSun(const LevelFile& file) {
    const auto isIce = [&](Cell cell) { return Contains(file.m_IcePoses, cell); };
    // Holds at once without the sun. Otherwise each ice cell is tried as the corner of a square:
    // three cells in an L are not enough.
    return !file.isModPending || std::ranges::any_of(file.m_IcePoses, [&](Cell corner) {
        return std::ranges::all_of(CellsOfRectangle(corner, 2, 2), isIce);
    });
}

// `holds` is true when the rule is kept. `demand` is printed as it stands when it is not, so it
// should read well after "level 12: ".
struct Rule {
    const char* demand;
    bool (*holds)(const LevelFile&);
};

// clang-format off
constexpr Rule kRules[] = {
    {"it needs 15 to 45 moves", [](const LevelFile& f) { return f.LimitType == 0 && f.LevelStep >= kLeastMoves && f.LevelStep <= kMostMoves; }},
    {"the star scores must rise", [](const LevelFile& f) { return 0 < f.StarScores[0] && f.StarScores[0] < f.StarScores[1] && f.StarScores[1] < f.StarScores[2]; }},
    {"the star scores must lie a marker apart on the score bar", [](const LevelFile& f) { return StarsStandApart(f.StarScores); }},
    {"it needs a first goal", [](const LevelFile& f) { return f.needCounts[0] > 0; }},
    {"no rule credits one of its goals", [](const LevelFile& f) { return !HasGoalThatNeverFills(f); }},
    {"colour and book goals need mode 1 or 4, and the colour must drop", HasSoundColourGoals},
    {"kittens and clowns must be the first goal", [](const LevelFile& f) { return f.SpecialNeeds[1] == 0 && f.SpecialNeeds[2] == 0; }},
    {"the drop rates need three colours and a sum of 100", HasSoundRates},
    {"it needs a skill that works, with a need of 3 or more", HasSoundSkill},
    {"magic bottles are pre-placed pieces: the PC line and code 28 make none", [](const LevelFile& f) { return !f.isMod_MagicBottle && !Holds(f, State::MagicBottle); }},
    {"it has a code that makes nothing", [](const LevelFile& f) { return !Holds(f, State::Boss) && !Holds(f, State::Bottle_Item) && !Holds(f, State::IceBlock) && !Holds(f, State::Extend); }},
    {"bears need ice", [](const LevelFile& f) { return !f.isModKey || !CellsWith(f, State::Frozen1, State::Frozen3).empty() || Holds(f, State::Frozen4); }},
    {"the sun needs two by two cells of ice", HasIceForTheSun},
    {"flower strings and areas do not mix", [](const LevelFile& f) { return f.flowerStrings.empty() || f.extendAreas.empty(); }},
    {"a dog cannot pass fences or portals", HasClearWayForDogs},
    {"a portal leads from the bottom of a run to the top of one", HasPortalsAtEndsOfRuns},
    {"a conveyor cannot carry large things", HasNothingLargeOnConveyors},
};
// clang-format on

bool HaveSameShape(const LevelFile& one, const LevelFile& other) {
    // Only where the holes are matters, not what lies on the cells.
    return std::ranges::all_of(kCellsByRow, [&](Cell cell) {
        return (one.map_Upper[cell] == State::Empty) == (other.map_Upper[cell] == State::Empty);
    });
}

/// The first level at which the plan has a mechanism for that goal; 0 when it needs none.
int FirstLevelOfGoal(const Plan& plan, Goal kind) {
    const auto first = std::ranges::find_if(
        plan.introductions, [&](const Introduction& entry) { return MechanismNamed(entry.mechanism).goal == kind; });
    // A goal without an introduction gives 0, which is below every level and so raises no fault.
    // NoCollection is set apart because it could match a mechanism that brings no goal.
    return kind == Goal::NoCollection || first == plan.introductions.end() ? 0 : first->level;
}

void AddFaultsOfPlace(const Plan& plan, int level, const LevelFile& file, Words& faults) {
    // Level 19 is too early to be hard. From 20 on, only levels that introduce something are
    // barred from it.
    if (file.isMod_Hard && (level < kFirstHardLevel || plan.Introduces(level))) faults.push_back("it must not be hard");
    if (std::ranges::any_of(file.m_Collections, [&](Goal kind) { return FirstLevelOfGoal(plan, kind) > level; }))
        faults.push_back("a goal comes before its introduction");
    // Level 1 has none before it. Two hand-made neighbours may be alike, but if just one of the
    // two is hand-made they are still compared.
    if (level == 1 || (plan.byHand.contains(level) && plan.byHand.contains(level - 1))) return;

    // If the neighbour's file cannot be parsed, its error is listed under this level.
    const LevelFile before = Parsed(ReadText(LevelPath(level - 1)));
    if (HaveSameShape(file, before)) faults.push_back("it has the shape of the level before");
    // The order of the goals does not matter, nor do their counts.
    if (std::ranges::is_permutation(file.m_Collections, before.m_Collections))
        faults.push_back("it has the goals of the level before");
}

}  // namespace

LevelFile Parsed(const std::string& text) {
    ParsedLevel parsed = ParseLevel(text);
    if (!parsed.level) Fail("line {}: {}", parsed.error.line, parsed.error.message);
    // A warning is as bad as an error here, though only the first is named.
    if (!parsed.warnings.empty()) Fail("{}", parsed.warnings.front());
    return std::move(*parsed.level);
}

namespace {

/// A null plan leaves out the rules of a level's place on the map.
Words FindFaultsIn(const std::string& text, const Plan* plan, int level) {
    Words faults;
    try {
        const LevelFile file = Parsed(text);
        for (const Rule& rule : kRules) {
            if (!rule.holds(file)) faults.push_back(rule.demand);
        }
        // Comes after the table, so a failure to read the neighbour loses none of the faults found
        // so far.
        if (plan) AddFaultsOfPlace(*plan, level, file, faults);
    } catch (const GameError& error) {
        faults.push_back(error.what());
    }
    return faults;
}

}  // namespace

Words FindFaults(const Plan& plan, int level) {
    return FindFaultsIn(ReadText(LevelPath(level)), &plan, level);
}

Words FindFaultsOfText(const std::string& text) {
    // The level number is not used without a plan, so 0 will do.
    return FindFaultsIn(text, nullptr, 0);
}

}  // namespace quintaro::levels
