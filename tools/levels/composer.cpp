/*
 * Makes a composed level's text from its number, theme and tuning. `Composer::Text` draws seeds
 * from a source that the level and its layout number fix, and `TryLayout` makes a board from each
 * until one is sound. A board is built on a `Site` in a set order: shape, skill, mechanisms, then
 * colour goals in the slots left over. Changing the order or number of draws gives other boards
 * for the same tuning, so tuned files would no longer match.
 */
#include "composer.h"

#include "core/levels/level_file.h"
#include "site.h"

namespace quintaro::levels {
namespace {

constexpr int kAttempts = 400;
/// Mechanisms that gave so many layouts in vain do not play well together, and the last one is left out.
constexpr int kLayoutsPerTheme = 6;
/// The shapes are dealt into this many hands that levels use in turn, so that near levels never share one.
constexpr int kShapeHands = 4;
/// From this pressure on, a free goal slot always asks for a colour.
constexpr int kPressureForColourGoal = 6;

struct Skill {
    M_CollegeSkillIndex index;
    int need;
    int strength;
};

/// By the colour that charges them.
constexpr std::array<Skill, kColourCount> kSkills{{
    {M_CollegeSkillIndex::Skill_1_PositiveCreate, 16, 1},
    {M_CollegeSkillIndex::Skill_3_CreateFourMarch_R, 14, 1},
    {M_CollegeSkillIndex::Skill_13_CreateFourMarch_C, 14, 1},
    {M_CollegeSkillIndex::Skill_12_CreateCrossMarch, 16, 1},
    {M_CollegeSkillIndex::Skill_15_CleanThreeBlock, 14, 3},
    {M_CollegeSkillIndex::Skill_14_CreateFiveMarch, 28, 1},
}};

const Drawing& ChooseShape(const Drawings& drawings, int level, const Theme& theme, RandomSource& chance) {
    const bool isSplit = std::ranges::any_of(theme.mechanisms, [](const Mechanism* m) { return m->traits & kSplits; });
    const std::vector<Drawing>& shapes = drawings.pictures.at(isSplit ? "halves" : "shapes");
    if (isSplit) return shapes[chance.Range(0, SizeOf(shapes))];
    // With 22 shapes each hand has 5: level 7 has remainder 3 and draws from 3, 7, 11, 15 and 19.
    // Shapes 20 and 21 are left over and never drawn.
    return shapes[chance.Range(0, SizeOf(shapes) / kShapeHands) * kShapeHands + level % kShapeHands];
}

void AddColourGoals(Site& site, int pressure) {
    constexpr int kStep = 5;
    const int first = site.Colour();
    const bool wantsOne = site.Between(0, 3) == 0 || pressure >= kPressureForColourGoal;
    // Two colours when the mechanisms brought no goal, otherwise at most one, and that only if a
    // slot is free.
    const int count = site.goalCount() == 0 ? 2 : wantsOne && site.goalCount() < kGoalSlots ? 1 : 0;
    // The fewer the colours, the faster each is collected.
    const int need = site.Scaled(140, 340) / site.colourCount() / kStep * kStep;
    for (int i = 0; i < count; ++i) site.Want(static_cast<Collections>(site.ColourAfter(first, i)), need);
}

}  // namespace

// The columns must stay in the order of `ToRow` and `kHeading`. A row that is too short throws.
Tuning Tuning::FromRow(const Row& row) {
    return {{row.at(0), row.at(1)}, {row.at(2), {row.at(3), row.at(4), row.at(5)}}};
}

Row Tuning::ToRow() const {
    return {variant.layout, variant.pressure, limits.moves, limits.stars[0], limits.stars[1], limits.stars[2]};
}

Tuning Composer::FirstGuess(int level) const {
    constexpr Limits kGuess{30, {10'000, 25'000, 40'000}};
    const Theme& theme = themes_.at(level);
    // More mechanisms mean less pressure: three of them on a hard level start at 4.
    return {{.pressure = 6 - SizeOf(theme.mechanisms) + theme.isHard}, kGuess};
}

std::optional<std::string> Composer::TryLayout(int level, const Theme& theme, int pressure, uint64_t seed) const {
    RandomSource chance(seed);
    const Drawing& shape = ChooseShape(drawings_, level, theme, chance);
    Site site(drawings_, shape, pressure, chance.Next());
    if (theme.isHard) site.Line("HARD 1");
    const Skill& skill = kSkills[site.Colour() - 1];
    site.Line("CS {}/0/{}/{}", Num(skill.index), skill.need, skill.strength);
    // Goes through the full list, not the theme's, so the order within a theme does not affect who
    // takes cells first.
    for (const Mechanism& mechanism : AllMechanisms()) {
        if (Contains(theme.mechanisms, &mechanism)) mechanism.add(site);
    }
    if (!site.IsSound()) return {};
    AddColourGoals(site, pressure);
    return site.Text();
}

std::string Composer::Text(int level, const Tuning& tuning) const {
    // The level fills the upper half of the seed and the layout the lower, so no two pairs share
    // one.
    RandomSource seeds(static_cast<uint64_t>(level) << 32 | tuning.variant.layout);
    Theme theme = themes_.at(level);
    // Layout 13 drops two mechanisms from the end, but the first one stays.
    theme.mechanisms.resize(std::max(1, SizeOf(theme.mechanisms) - tuning.variant.layout / kLayoutsPerTheme));
    for (; !theme.mechanisms.empty(); theme.mechanisms.pop_back()) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            if (const auto text = TryLayout(level, theme, tuning.variant.pressure, seeds.Next()))
                return WithLimits(*text, tuning.limits);
        }
    }
    Fail("the leading mechanism of level {} fits no board", level);
}

}  // namespace quintaro::levels
