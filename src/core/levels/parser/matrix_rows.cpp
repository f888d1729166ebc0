// The rows of a level file's matrix blocks.

#include <algorithm>

#include "core/levels/parser/level_draft.h"

namespace quintaro::level_parser {
namespace {

using enum M_SquareState;

constexpr int kHighestWall = 21;

/// For each direction digit of a flower, 1 to 9, the sides on which it shows a stalk.
constexpr int kFlowerLinks[] = {1000, 100, 10, 1, 1100, 11, 1111, 0, -1111};

// Areas are numbered from 1 in the file, so "2" means `areas[1]`. They must exist before the row
// is read, because a number beyond the list fails.
void AddToArea(LevelDraft& draft, Cell cell, std::string_view name) {
    auto& areas = draft.level.extendAreas;
    const int number = draft.ToInt(name);
    draft.Require(number >= 1 && number <= std::ssize(areas), "the EXTEND line has no such area");
    areas[number - 1].cells.push_back(cell);
}

// Works on single digits: the first is the field's key and the second the petals. "25" puts the
// cell into field 2 with 5 petals, "2" alone gives 0 petals, and later digits are ignored. A field
// is created when its key is first met.
void AddToCocoField(LevelDraft& draft, Cell cell, std::string_view digits) {
    auto& fields = draft.level.cocoFields;
    const int key = draft.ToInt(digits.substr(0, 1));
    const int petals = digits.size() > 1 ? draft.ToInt(digits.substr(1, 1)) : 0;
    auto field = std::ranges::find(fields, key, &CocoFieldCfg::key);
    if (field == fields.end()) field = fields.insert(field, {key, {}});
    field->cells.push_back({cell, petals});
}

// Keeps the direction as it was read, but a direction outside 1 to 9 gets the link value 0.
// Direction 5, for example, takes the fifth entry, 1100.
void AddFlower(LevelDraft& draft, Cell cell, int direction) {
    draft.FlowerDirectionDic[cell] = direction;
    const bool known = direction >= 1 && direction <= std::ssize(kFlowerLinks);
    draft.level.FlowerConectionDic[cell] = known ? kFlowerLinks[direction - 1] : 0;
}

// The rocket itself comes from an earlier line; this only gives it its cell. An index can be
// placed once, so the empty `cell` also serves as the mark that it is still free.
void AddRocket(LevelDraft& draft, M_SquareState code, Cell cell, int index) {
    auto& rockets = draft.level.pushRockets;
    const auto rocket = std::ranges::find(rockets, index, &PushRocketCfg::pushIndex);
    draft.Require(rocket != rockets.end(), "no PUSH line before the matrix has this rocket");
    draft.Require(!rocket->cell, "two cells name the same rocket");
    rocket->cell = cell;
    draft.PreLoad({As<M_ItemType>(code), 0, cell});
}

void AddGopherHole(LevelDraft& draft, M_SquareState code, Cell cell) {
    LevelFile& level = draft.level;
    const bool isOneMatrix = draft.block == M_LevelMatrixType::Mix;
    // A reference, so lowering it below changes the level's own limit.
    int& most = level.gophers.MaximumGopherQuantity;
    // A hidden hole is recorded in `holes` but not pre-placed here. If its modes are missing, the
    // limit is cut to at most 1, so a limit of 0 stays 0, whereas a visible hole sets it to
    // exactly 1. Both checks apply to the `Mix` block alone.
    if (IsHideId(code)) {
        if (isOneMatrix && !(level.isMod_Extend && level.isMod_GopherCandy)) {
            draft.Warn("a hidden gopher hole needs EXTEND and GOPHERCANDY lines before the matrix");
            most = std::min(most, 1);
        }
    } else {
        if (isOneMatrix && !level.isMod_GopherCandy) {
            draft.Warn("a gopher hole needs a GOPHERCANDY line before the matrix");
            most = 1;
        }
        draft.PreLoad({M_ItemType::GopherBaseHole, 0, cell});
    }
    level.gophers.holes.push_back({cell, Released(code) == GopherBaseCandy});
}

/// What follows the "_" of a main-layer token.
void ReadExtra(LevelDraft& draft, std::string_view token, M_SquareState code, Cell cell, std::string_view extra) {
    const LevelFile& level = draft.level;
    // This test looks at the token's first character, not at its code, so "1_2" and "12_2" both
    // put the cell into area 2. The tests below are not alternatives to it: one token may pass
    // several of them, and each then reads the same extra text in its own way.
    if (level.isMod_Extend && !level.isMod_FlowerString && (token.starts_with('1') || token.starts_with('3'))) {
        AddToArea(draft, cell, extra);
    }
    if (code == CocoField) AddToCocoField(draft, cell, extra);
    if (Between(code, FlowerState1, FlowerState3)) AddFlower(draft, cell, draft.ToInt(extra));
    if (Between(code, PushRocket_G, PushRocket_O)) AddRocket(draft, code, cell, draft.ToInt(extra));
}

// Stores the code of one main-layer cell and then passes the cell on to the lists that need it.
// The footprint is checked before anything is stored. The mode flags tested on the way must
// already be set, so the lines that set them have to come before the matrix.
void ReadMainToken(LevelDraft& draft, std::string_view token, Cell cell) {
    LevelFile& level = draft.level;
    const auto parts = Pieces(token, '_', EmptyParts::Keep);
    const auto code = As<M_SquareState>(draft.ToInt(parts.front()));
    draft.Require(Num(code) >= 0, "a cell code cannot be negative");
    if (code != CookieDog) draft.RequireFits(Released(code), cell);  // a dog's second cell may repeat its code
    level.map_Upper[cell] = code;
    const bool needsExtra = code == CocoField || Between(code, PushRocket_G, PushRocket_O);
    draft.Require(parts.size() > 1 || !needsExtra,
                  "a rocket needs its index, and a coconut cell its field, after a \"_\"");
    if (parts.size() > 1) ReadExtra(draft, token, code, cell, parts[1]);

    // Rows are read from the highest y downwards, so this keeps the topmost `Normal` cell of the
    // column; `max` stops the lower ones from replacing it.
    if (code == Normal) level.ColumnTopLine[cell.x] = std::max(level.ColumnTopLine[cell.x], cell.y);
    // Rockets and visible gopher holes are missing from this list because their own functions
    // pre-place them; adding them here would place them twice.
    if (IsAnyOf(code, ColorBomb, Macaroon, Big_Col_IceBear, Small_Row_IceBear, Small_Col_IceBear)) {
        draft.PreLoad({As<M_ItemType>(code), 0, cell});
    }
    if (IsAnyOf(Released(code), GopherBaseHole, GopherBaseCandy)) AddGopherHole(draft, code, cell);
}

void ReadDoor(LevelDraft& draft, int code, Cell cell) {
    using enum PassDoorID;
    // The thousands are the kind and the last three digits the id, so 1007 is kind 1 with id 7. An
    // entry and an exit become a pair by having the same id, in whichever order they are read.
    const auto kind = static_cast<PassDoorID>(code / 1000);
    const int id = code % 1000;
    draft.Require(Between(kind, In, OutDrop), "a door code lies from 1000 to 4999");
    if (IsAnyOf(kind, Drop, OutDrop)) {
        draft.level.isMod_CustomDrop = true;
        draft.level.Level_DropPoints.push_back(cell);
    }
    // A plain drop point has no partner, so its id is not used. `OutDrop` goes on, as it is both a
    // drop point and the exit of a door.
    if (kind == Drop) return;
    auto door = std::ranges::find(draft.doors, id, &DoorEnds::id);
    // The entry keeps the line on which its id first appeared, even if the other end comes later.
    if (door == draft.doors.end()) door = draft.doors.insert(door, {id, draft.line, std::nullopt, std::nullopt});
    (kind == In ? door->in : door->out) = cell;
}

void ReadConveyor(LevelDraft& draft, int code, Cell cell) {
    // The code is cut by decimal places: 3124 gives 3, type 1 (an entry) and direction 24. Callers
    // pass only codes above 0, so the type needs no lower check.
    const PassLineCfg belt{cell, code / 1000, As<PassLineType>(code % 1000 / 100), As<PassLineDir>(code % 100), cell};
    draft.Require(belt.type <= PassLineType::Out, "a conveyor cell is plain (0), an entry (1) or an exit (2)");
    draft.Require(IsDirection(belt.from()) && IsDirection(belt.to()) && belt.from() != belt.to(),
                  "a conveyor cell needs the sides it comes from and leaves by, each 1 to 4");
    // This list and `conveyorLines` grow together, so the same index in both means the same cell.
    draft.level.conveyors.push_back(belt);
    draft.conveyorLines.push_back(draft.line);
}

void ReadToken(LevelDraft& draft, std::string_view token, Cell cell) {
    using Block = M_LevelMatrixType;
    // Handled before the number is parsed, because these tokens may carry a "_" part that `ToInt`
    // is not meant to see.
    if (IsAnyOf(draft.block, Block::Mix, Block::Upper)) return ReadMainToken(draft, token, cell);
    LevelFile& level = draft.level;
    const int code = draft.ToInt(token);
    if (draft.block == Block::Bottom) {
        level.map_Bottom[cell] = As<M_SquareState>(code);
        if (IsIce(level.map_Bottom[cell])) level.m_IcePoses.push_back(cell);
    } else if (draft.block == Block::Top) {
        level.map_Top[cell] = As<M_SquareState>(code);
    } else if (code <= 0) {
        // In the blocks below, zero or less means nothing is there and the cell is left alone. The
        // bottom and top layers above store such numbers as they are.
        return;
    } else if (draft.block == Block::CrossWallBlock) {
        draft.Require(code <= kHighestWall, "a wall number lies from 0 to 21");
        level.crossWallMap[cell] = code;
    } else if (draft.block == Block::TataGum) {
        draft.mapTataGum[cell] = code;
    } else if (draft.block == Block::PassLine) {
        ReadConveyor(draft, code, cell);
    } else {
        ReadDoor(draft, code, cell);
    }
}

}  // namespace

void ReadMatrixRow(LevelDraft& draft, std::string_view line) {
    using Block = M_LevelMatrixType;
    const int size = draft.block == Block::CrossWallBlock ? kLatticeSize : kBoardSize;
    // `Upper` and `Mix` share one counter because both fill the main layer, so rows under one
    // continue those under the other. A block not seen before starts at 0.
    const int row = draft.rowsRead[draft.block == Block::Upper ? Block::Mix : draft.block]++;
    const auto tokens = Pieces(line, ' ');
    draft.Require(row < size, "the block has too many rows, or the line starts with no keyword");
    draft.Require(std::ssize(tokens) <= size, "the row has too many cells");
    // The first row of a block gets the highest y and the last possible row gets 0. A short row
    // leaves the cells to its right unchanged.
    for (int x = 0; x < std::ssize(tokens); ++x) ReadToken(draft, tokens[x], {x, size - 1 - row});
}

}  // namespace quintaro::level_parser
