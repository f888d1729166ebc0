// The lines of a level file that start with a keyword.

#include <algorithm>
#include <utility>

#include "core/levels/parser/level_draft.h"

namespace quintaro::level_parser {
namespace {

using Reader = void (*)(LevelDraft&, const Values&);

constexpr int kMostMoves = 999;
// Bounds a single rate, not the sum of them.
constexpr int kMostPercent = 1000;

// Must be read before the goal and boss lines, which look at the flags set here. The flags are
// added with |=, so one that another line has switched on stays on.
void ReadMode(LevelDraft& draft, const Values& values) {
    LevelFile& level = draft.level;
    using enum M_GameMod;
    level.GameMod = static_cast<M_GameMod>(values.Int(0));
    level.isMod_Collect |= IsAnyOf(level.GameMod, CollectMagic, CollectKey);
    level.isMod_SpecailCollect |= level.GameMod == SpecailCollect;
    level.isModBoss |= level.GameMod == Boss;
    level.isModKey |= level.GameMod == CollectKey;
}

void ReadLimit(LevelDraft& draft, const Values& values) {
    draft.level.LimitType = values.Int(0);
    const int limit = values.Int(1);
    // Other limit types leave LevelStep at its default of 30, and their second value is not
    // checked against the range.
    if (draft.level.LimitType != 0) return;
    draft.Require(limit >= 1 && limit <= kMostMoves, "a level has 1 to 999 moves");
    draft.level.LevelStep = limit;
}

void ReadStars(LevelDraft& draft, const Values& values) {
    draft.level.StarScores = {values.Int(0), values.Int(1), values.Int(2)};
    draft.Require(draft.level.StarScores.back() > 0, "the third star needs a score above 0");
}

// The slot is a template argument because the keyword table holds plain function pointers, which
// cannot carry it: CIN1 is slot 0, CIN3 slot 2.
template <int SlotIndex>
void ReadGoal(LevelDraft& draft, const Values& values) {
    ReadGoalLine(draft, values, SlotIndex);
}

void ReadBoss(LevelDraft& draft, const Values& values) {
    // Without the boss mode from an earlier GM line, the values are ignored.
    if (!draft.level.isModBoss) return;
    draft.level.BossBloods = values.Int(1);
    draft.level.BossSkillBlood = values.Int(2);
    draft.level.BossSkillInterval = values.Int(3);
}

void ReadBottles(LevelDraft& draft, const Values& values) {
    LevelFile& level = draft.level;
    const bool hasBottles = values.Int(0) >= 1;
    // A first value of 0 switches the bottles off, yet a second value still sets the added steps.
    // With a lone 0 they stay at 5.
    if (hasBottles || values.size() > 1) level.m_MagicBottleAddSteps = values.Int(1);
    if (!hasBottles) return;
    level.isMod_MagicBottle = true;
    level.maxMagicBottles = values.Int(0);
    if (values.size() > 2) level.m_TotleMagicBottle = values.Int(2);
}

void ReadClouds(LevelDraft& draft, const Values& values) {
    LevelFile& level = draft.level;
    const int mode = values.Int(0);
    // Without clouds nothing can appear when they lift, so the two counts change places: 3 and 0
    // become 0 and 3, and all three keys are there from the start. This works on the counts read
    // so far, so the goal lines have to come first.
    if (mode < 1) {
        std::swap(level.Key_B1, level.Key_B2);
        std::swap(level.Key_S1, level.Key_S2);
        return;
    }
    level.isModPending = true;
    // Other modes switch the clouds on without reading any positions.
    if (mode != 1) return;
    // A cloud hangs on a cell's upper-right corner, so those on the left and bottom rims have a coordinate of -1.
    for (size_t i : values.Groups(2, 3)) {
        level.clouds.push_back({values.IntIn(i, -1, kBoardSize - 1), values.IntIn(i + 1, -1, kBoardSize - 1)});
    }
}

// Fills the table from the front; a line with fewer than nine values leaves the rest at their
// defaults.
void ReadRates(LevelDraft& draft, const Values& values) {
    constexpr int kRed = 3, kBless = 6, kEgg = 7, kNest = 8;
    ItemRateTable& rates = draft.level.OrigRates;
    draft.Require(values.size() <= rates.size(), "there are nine drop rates at most");
    for (size_t i = 0; i < values.size(); ++i) rates[i] = values.IntIn(i, 0, kMostPercent);
    // Bless is folded into red, as ReadGoalLine does with goals. It has to happen before the count
    // below: red 50 and bless 50 look like two kinds but drop as one.
    rates[kRed] += std::exchange(rates[kBless], 0);
    draft.level.isMod_Dragon |= rates[kEgg] > 0 || rates[kNest] > 0;
    // With a single colour every new piece would match, and the board would never come to rest.
    int sum = 0, drawn = 0;
    for (int rate : rates) {
        // A kind counts if its share begins below 100. Rates of 60, 50 and 20 begin at 0, 60 and
        // 110, so two are drawn; 100 and 20 begin at 0 and 100, so just one is, and the level is
        // rejected.
        drawn += rate > 0 && sum < 100;
        sum += rate;
    }
    draft.Require(drawn >= 2, "at least two kinds of piece must be able to drop");
}

// Depends on the order of M_ItemType: the kinds from CrossMarch to FourMarch_Column must stay
// together.
bool NeedsColour(M_ItemType kind) {
    return Between(kind, M_ItemType::CrossMarch, M_ItemType::FourMarch_Column);
}

void ReadPreLoads(LevelDraft& draft, const Values& values) {
    constexpr int kStoneColourBase = 1000;
    draft.Require(values.size() >= 4, "PREL needs kind/colour/x/y");
    for (size_t i : values.Groups(4)) {
        PreLoadItem item{static_cast<M_ItemType>(values.Int(i)), values.Int(i + 1), values.CellAt(i + 2)};
        // The IntIn calls whose result is dropped are there for their range check. A plain piece
        // may have colour 0 to 9, both included.
        if (item.kind == M_ItemType::Normal) values.IntIn(i + 1, 0, std::tuple_size_v<ItemRateTable>);
        if (NeedsColour(item.kind)) values.IntIn(i + 1, 1, kColourCount);
        if (item.kind == M_ItemType::Stone) {
            // Leaves the cell code of the block: 1003 becomes 3. The subtraction must precede the
            // check, which expects a cell code.
            item.colour -= kStoneColourBase;
            draft.Require(IsBlock(As<M_SquareState>(item.colour)), "a pre-placed block has colour 1002 to 1004");
        }
        // Jelly has no colour; the field repeats its kind number.
        if (item.kind == M_ItemType::Jelly) draft.Require(item.colour == Num(item.kind), "jelly has colour 70");
        if (item.kind == M_ItemType::Dragon) {
            values.IntIn(i + 1, Num(M_ItemColor::Color_Dragon1), Num(M_ItemColor::Color_Dragon3));
        }
        draft.PreLoad(item);
    }
}

// Each line adds one whole pattern. Cells it does not name keep the empty entry, and a cell named
// twice keeps the later one.
void ReadDropPattern(LevelDraft& draft, const Values& values) {
    Grid<SpecItem> pattern(kBoardSize, kBoardSize, {});
    for (size_t i : values.Groups(4)) {
        const SpecItem item{static_cast<M_ItemType>(values.Int(i)), static_cast<M_ItemColor>(values.Int(i + 1))};
        // Normal without a colour is an empty entry and passes unchecked; a plain piece or a line
        // piece must name one of the real colours.
        if (NeedsColour(item.ItemType) || (item.ItemType == M_ItemType::Normal && !item.empty())) {
            values.IntIn(i + 1, 1, kColourCount);
        }
        pattern[values.CellAt(i + 2)] = item;
    }
    draft.level.spec_steps.push_back(std::move(pattern));
}

// Records the collectors without touching the matrix. FinishLayers later writes their codes into
// the cells, so this line may stand before or after the matrix.
void ReadJumpCollectors(LevelDraft& draft, const Values& values) {
    for (size_t i : values.Groups(4)) {
        draft.Require(values.Count(i + 3) > 0, "a jump collector needs at least one piece");
        draft.level.jumpCollectors.push_back(
            {values.CellAt(i), static_cast<Collections>(values.Int(i + 2)), values.Count(i + 3)});
    }
}

void ReadBombs(LevelDraft& draft, const Values& values) {
    // Any first value but 1 leaves the bombs off and their settings at the defaults.
    if (values.Int(0) != 1) return;
    draft.level.isMod_BombBox = true;
    draft.level.BombStepInLevel = values.IntIn(1, 1, kMostMoves);
    draft.level.MaxBombs = values.Count(2);
}

Collections ChargingColour(M_CollegeSkillIndex skill) {
    using enum M_CollegeSkillIndex;
    switch (skill) {
        case Skill_0_BlessItem:
        case Skill_1_PositiveCreate: return Collections::Item_G;
        case Skill_3_CreateFourMarch_R: return Collections::Item_Y;
        case Skill_12_CreateCrossMarch: return Collections::Item_R;
        case Skill_13_CreateFourMarch_C: return Collections::Item_B;
        case Skill_14_CreateFiveMarch: return Collections::Item_O;
        case Skill_15_CleanThreeBlock: return Collections::Item_V;
        // Skills without a colour of their own take the record's default, Item_Bless.
        default: return M_CollegeSkill{}.Collections;
    }
}

void ReadSkills(LevelDraft& draft, const Values& values) {
    constexpr size_t kMostSkills = 2;
    for (size_t i : values.Groups(4)) {
        // Counts the skills of all CS lines together, before adding, so a third one fails wherever
        // it stands.
        draft.Require(draft.level.m_CollegeSkills.size() < kMostSkills, "a level has two skills at most");
        const auto skill =
            static_cast<M_CollegeSkillIndex>(values.IntIn(i, 0, Num(M_CollegeSkillIndex::Skill_15_CleanThreeBlock)));
        // The colour follows from the skill, not from the second value of the group: skill 12 is
        // charged by Item_R. The last value may be negative, down to minus the number of cells.
        draft.level.m_CollegeSkills.push_back(
            {skill, ChargingColour(skill), values.Int(i + 2), values.IntIn(i + 3, -kCellCount, kCellCount)});
    }
}

/// A boss level can be hard too: the tag stands for the look of the map and the popups, whatever the mode.
void ReadHard(LevelDraft& draft, const Values& values) {
    draft.level.isMod_Hard |= values.Int(0) == 1;
}

/// From 1000 up, a product id is 1000 + 10 * kind + colour, where colour 0 is drawn by chance.
int ProductId(const LevelDraft& draft, const Values& values, size_t index) {
    constexpr int kFirstPieceId = 1000;
    const int id = values.Count(index);
    // Product 1032 is kind 3 in colour 2, as 1000 + 10 * 3 + 2. Below 1000 the last digit is part
    // of a plain code and says nothing about a colour, so it is not checked.
    draft.Require(id < kFirstPieceId || id % 10 <= Num(M_ItemColor::Color_Bless), "a product has no such colour");
    return id;
}

/// Whether the thing fits on one cell and needs no record of its own in the file.
bool StandsAlone(M_SquareState code) {
    using enum M_SquareState;
    // These kinds depend on data from lines or matrices of their own, such as a collector's goal
    // or a gum chain's directions. A box that turned into one during play would have none to give
    // it.
    const bool needsRecord = IsAnyOf(code, JumpTL, CocoField, TataGum) || Between(code, PushRocket_G, PushRocket_O);
    const bool isHidden = IsHideId(code) && code < BoneCookie_CollectedState;
    return !needsRecord && !isHidden && Footprint(code, {}).size() == 1;
}

void ReadDeriveBoxes(LevelDraft& draft, const Values& values) {
    constexpr float kLeastRate = 0.001f;
    LevelFile& level = draft.level;
    // A rate of 0.001 or less counts as none.
    level.DropRate_DeriveBox = values.Number(0) > kLeastRate ? values.Number(0) : 0;
    // A later DERIVE line replaces the products of an earlier one instead of adding to them.
    level.DeriveItemRates.clear();
    for (size_t i : values.Groups(2, 1)) {
        level.DeriveItemRates.push_back({ProductId(draft, values, i), values.Count(i + 1)});
        draft.Require(StandsAlone(As<M_SquareState>(values.Int(i))), "a derive box cannot turn into that");
    }
    // One product with a weight is enough. With none, or with all weights at 0, there would be
    // nothing to draw from, so the boxes are switched off with a warning and the level stays
    // playable.
    if (std::ranges::any_of(level.DeriveItemRates, [](const auto& product) { return product.weight > 0; })) return;
    draft.Warn("derive boxes have no products, so none will drop");
    level.DropRate_DeriveBox = 0;
}

// The field is a template argument, so one function serves several keywords and still fits the
// table's plain function pointers.
template <float LevelFile::*Rate>
void ReadDropRate(LevelDraft& draft, const Values& values) {
    draft.level.*Rate = values.Number(0);
}

void ReadThrownBook(LevelDraft& draft, const Values& values) {
    draft.level.DropID_BOOK = As<M_SquareState>(values.Int(0));
}

void ReadPetalWeights(LevelDraft& draft, const Values& values) {
    // The last line wins, as with the derive products.
    draft.level.yellowFlowerVals.clear();
    for (size_t i : values.Groups(1)) draft.level.yellowFlowerVals.push_back(values.Count(i));
}

void ReadGophers(LevelDraft& draft, const Values& values) {
    GopherCfg& gophers = draft.level.gophers;
    draft.level.isMod_GopherCandy = true;
    gophers.MaximumGopherQuantity = values.Count(0);
    // With one value the two counts below keep their defaults, 2 and 1.
    if (values.size() == 1) return;
    gophers.RefreshCount = values.Count(1);
    // The state must change before the refresh. With a refresh of 4, a change count of 3 is kept,
    // while 6 is replaced by 4 / 2 = 2.
    gophers.ChangeStateCount = values.Count(2) < gophers.RefreshCount ? values.Count(2) : gophers.RefreshCount / 2;
}

void ReadRockets(LevelDraft& draft, const Values& values) {
    auto& rockets = draft.level.pushRockets;
    draft.level.isMod_PushRocket = true;
    for (size_t i : values.Groups(3)) {
        const PushRocketCfg rocket{values.Int(i), values.Direction(i + 1), values.Count(i + 2), std::nullopt};
        // The first rocket with an index wins; repeats are dropped without a warning.
        if (std::ranges::count(rockets, rocket.pushIndex, &PushRocketCfg::pushIndex) == 0) rockets.push_back(rocket);
    }
}

void ReadItemMachines(LevelDraft& draft, const Values& values) {
    draft.level.isMod_ItemMachine = true;
    for (size_t i : values.Groups(4)) {
        // The range for y is shifted up by one against that for x: row 0 is refused, and the row
        // just above the board is allowed.
        const Cell cell{values.IntIn(i + 2, 0, kBoardSize - 1), values.IntIn(i + 3, 1, kBoardSize)};
        draft.level.itemMachines.push_back({ProductId(draft, values, i), values.Count(i + 1), cell});
    }
}

void ReadStoneMakers(LevelDraft& draft, const Values& values) {
    using enum M_SquareState;
    draft.level.isMod_StoneMaker = true;
    for (size_t i : values.Groups(4)) {
        const auto stone = As<M_SquareState>(values.IntIn(i + 1, Num(Block1), Num(Block3)));
        draft.level.stoneMakers.push_back({values.Direction(i), stone, values.CellAt(i + 2)});
    }
}

// Areas are known by their place in the list, so they have to be added in file order with none
// left out.
void ReadExtendAreas(LevelDraft& draft, const Values& values) {
    draft.level.isMod_Extend = true;
    for (size_t i : values.Groups(4)) {
        const auto colour = As<M_ItemColor>(values.IntIn(i + 2, 1, kColourCount));
        draft.level.extendAreas.push_back({values.CellAt(i), colour, values.Count(i + 3), {}});
    }
}

// Makes a block current for the matrix rows that follow, until another keyword opens a different
// one. The floor and cover flags tell FinishLayers which layers have a matrix of their own and
// must not be overwritten with a copy of the upper one.
template <M_LevelMatrixType Block>
void OpenBlock(LevelDraft& draft, const Values&) {
    using enum M_LevelMatrixType;
    draft.block = Block;
    draft.hasFloorBlock |= Block == Bottom;
    draft.hasCoverBlock |= Block == Top;
    draft.level.isMod_PassDoor |= Block == PassDoor;
    draft.level.isMod_PassLine |= Block == PassLine;
}

void ReadGumHeads(LevelDraft& draft, const Values& values) {
    draft.level.isMod_TataGum = true;
    draft.block = M_LevelMatrixType::TataGum;
    // The chains are not followed until the whole file is read, so the line is kept for their
    // errors. If there are several such lines, the last is named.
    draft.gumLine = draft.line;
    for (size_t i : values.Groups(2)) draft.gumHeads.push_back(values.CellAt(i));
}

// Unlike ReadGumHeads, this leaves the current block as it is, so matrix rows after it go on where
// they were.
void ReadFlowerHeads(LevelDraft& draft, const Values& values) {
    draft.level.isMod_FlowerString = true;
    draft.flowerLine = draft.line;
    for (size_t i : values.Groups(2)) draft.level.FlowerStringHeads.push_back(values.CellAt(i));
}

void ReadBones(LevelDraft& draft, const Values& values) {
    using enum M_ItemType;
    for (size_t i : values.Groups(3)) {
        const PreLoadItem bone{As<M_ItemType>(values.IntIn(i, Num(Bone2_Row), Num(Bone8_Col))), 0,
                               values.CellAt(i + 1)};
        // A bone is several cells long, so its whole footprint has to be on the board, not just
        // the corner that CellAt reads. The cast again relies on kinds and cell codes having the
        // same numbers.
        draft.RequireFits(As<M_SquareState>(bone.kind), bone.cell);
        // These bones have a list of their own, which CheckOverlaps does not go through.
        draft.level.m_PreloadBonesItems.push_back(bone);
    }
}

// Ties the word at the start of a line to the function that reads the rest of it.
struct Keyword {
    std::string_view word;
    Reader read;
};

/// The first one that a line starts with decides.
constexpr Keyword kKeywords[] = {
    {"GM", ReadMode},
    {"LMT", ReadLimit},
    {"SSC", ReadStars},
    {"CIN1", ReadGoal<0>},
    {"CIN2", ReadGoal<1>},
    {"CIN3", ReadGoal<2>},
    {"BOSS", ReadBoss},
    {"PC", ReadBottles},
    {"PEND", ReadClouds},
    {"ITR", ReadRates},
    {"GOAL", [](LevelDraft&, const Values&) {}},
    {"PREL", ReadPreLoads},
    {"SPECSTEP", ReadDropPattern},
    {"JUMPTL", ReadJumpCollectors},
    {"BOMB", ReadBombs},
    {"CS", ReadSkills},
    {"HARD", ReadHard},
    {"GUIDE", ReadGuideLine},
    {"DERIVE", ReadDeriveBoxes},
    {"EGG", ReadDropRate<&LevelFile::DropRate_BirdEgg>},
    {"DOUGHNUT", ReadDropRate<&LevelFile::DropRate_Doughnut>},
    {"COOKIEMK", ReadDropRate<&LevelFile::DropRate_CookieMaker>},
    {"CHEMICAL", ReadThrownBook},
    {"YELLOWFL", ReadDropRate<&LevelFile::DropRate_YellowFlower>},
    {"COCOFIELD", ReadPetalWeights},
    {"GOPHERCANDY", ReadGophers},
    {"PUSH", ReadRockets},
    {"MOD_IM", ReadItemMachines},
    {"MOD_SM", ReadStoneMakers},
    {"MATRIX_UP", OpenBlock<M_LevelMatrixType::Upper>},
    {"MATRIX_DOWN", OpenBlock<M_LevelMatrixType::Bottom>},
    {"MATRIX_TOP", OpenBlock<M_LevelMatrixType::Top>},
    {"MATRIX_CROSSWALL", OpenBlock<M_LevelMatrixType::CrossWallBlock>},
    {"PASSDOOR", OpenBlock<M_LevelMatrixType::PassDoor>},
    {"DOOROUT", OpenBlock<M_LevelMatrixType::PassDoorOut>},
    {"EXTEND", ReadExtendAreas},
    {"PASSLINE", OpenBlock<M_LevelMatrixType::PassLine>},
    {"TATAGUM", ReadGumHeads},
    {"FLOWERSTRING", ReadFlowerHeads},
    {"BONE", ReadBones},
};

}  // namespace

bool ReadKeywordLine(LevelDraft& draft, std::string_view line) {
    for (const Keyword& keyword : kKeywords) {
        // Compares beginnings, not whole words. A new keyword that starts with an existing one
        // would have to stand above it in the table, or the shorter word would take its lines.
        if (!line.starts_with(keyword.word)) continue;
        // Tutorial steps are read by fixed offsets, so an empty part must keep its place or all
        // values after it would shift. The other readers get their values without the empty parts.
        const EmptyParts empty = keyword.read == ReadGuideLine ? EmptyParts::Keep : EmptyParts::Drop;
        keyword.read(draft, Values(draft, line.substr(keyword.word.size()), empty));
        return true;
    }
    return false;
}

}  // namespace quintaro::level_parser
