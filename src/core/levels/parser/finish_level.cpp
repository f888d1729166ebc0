// What can be worked out and checked only once a level's last line is read.

#include <fmt/format.h>

#include <algorithm>

#include "core/levels/parser/level_draft.h"

namespace quintaro::level_parser {
namespace {

// Settles the collector codes in the upper layer first, because the other layers may be copied
// from it and would otherwise carry the old codes.
void FinishLayers(LevelDraft& draft) {
    using enum M_SquareState;
    LevelFile& level = draft.level;
    for (Cell cell : kCellsByRow) {
        const bool isListed = std::ranges::count(level.jumpCollectors, cell, &JumpTLCfg::cell) > 0;
        if (Released(level.map_Upper[cell]) == JumpTL && !isListed) {
            draft.Fail(fmt::format("no JUMPTL line has the collector at ({}, {})", cell.x, cell.y));
        }
    }
    for (const JumpTLCfg& collector : level.jumpCollectors) {
        M_SquareState& code = level.map_Upper[collector.cell];
        // The JUMPTL line decides, whatever the matrix had here. A hidden cell gets the code
        // raised by 100 in place of the plain one, so it does not lose its hidden state.
        code = IsHideId(code) ? Plus(JumpTL, 100) : JumpTL;
    }
    if (!draft.hasCoverBlock) level.map_Top = level.map_Upper;
    // Without a floor block of its own the floor is a copy of the upper layer, and its ice has to
    // be collected here.
    if (!draft.hasFloorBlock) {
        level.map_Bottom = level.map_Upper;
        for (Cell cell : kCellsByRow) {
            if (IsIce(level.map_Bottom[cell])) level.m_IcePoses.push_back(cell);
        }
    }
    // Ice under an item machine is no hiding place. A machine in the row above the board matches
    // no ice.
    for (const ItemMachineCfg& machine : level.itemMachines) std::erase(level.m_IcePoses, machine.cell);
}

void PairDoors(LevelDraft& draft) {
    for (const DoorEnds& door : draft.doors) {
        // Points errors back at the door's own line, since the whole file has been read by now.
        draft.line = door.line;
        if (!door.in || !door.out) draft.Fail(fmt::format("door {} has no {}", door.id, door.in ? "exit" : "entrance"));
        draft.level.doors.push_back({door.id, *door.in, *door.out});
    }
}

Cell ReceivingCell(const LevelDraft& draft, const PassLineCfg& belt) {
    // The exit is the one belt cell whose content does not go to a neighbour: it returns to the
    // entry with the same line number, which closes the loop.
    if (belt.type != PassLineType::Out) return Towards(belt.cell, belt.to());
    for (const PassLineCfg& entry : draft.level.conveyors) {
        if (entry.type == PassLineType::In && entry.lineID == belt.lineID) return entry.cell;
    }
    draft.Fail(fmt::format("conveyor {} has no entry", belt.lineID));
}

/// Every conveyor cell must be fed by exactly one, or a step would lose or double a piece.
void LinkConveyors(LevelDraft& draft) {
    auto& belts = draft.level.conveyors;
    Grid<int> feeders(kBoardSize, kBoardSize, 0);
    for (size_t i = 0; i < belts.size(); ++i) {
        draft.line = draft.conveyorLines[i];
        const Cell next = belts[i].nextGridPos = ReceivingCell(draft, belts[i]);
        // Must come before `feeders` is indexed: it proves that `next` is a conveyor cell and so
        // on the board.
        draft.Require(std::ranges::count(belts, next, &PassLineCfg::cell) > 0, "a conveyor runs off its belt");
        // A cell without a feeder needs no test of its own. If n different cells feed n different
        // cells of the same belts, none is left out.
        draft.Require(++feeders[next] == 1, "two conveyor cells run into the same one");
    }
}

/// Each visit uses up a digit of its cell, so the walk ends.
GumChainCfg FollowGum(LevelDraft& draft, Cell cell) {
    GumChainCfg chain;
    for (;;) {
        draft.Require(OnBoard(cell), "a gum chain leaves the board");
        // The last digit is used first. A cell holding 53 sends the first visit in direction 3 and
        // ends the chain at the second, so chains can cross. All heads draw on the same grid,
        // which makes their order matter.
        const auto direction = As<TataGumDir>(draft.mapTataGum[cell] % 10);
        draft.mapTataGum[cell] /= 10;
        draft.Require(Between(direction, TataGumDir::Up, TataGumDir::Null), "a gum chain has no tail (digit 5)");
        chain.push_back({cell, direction});
        if (direction == TataGumDir::Null) return chain;
        cell = Towards(cell, As<Forward>(direction));
    }
}

std::vector<Forward> FlowerBranches(int direction) {
    using enum Forward;
    constexpr int kUpAndDown = 5, kLeftAndRight = 6, kAllWays = 7;
    if (IsDirection(As<Forward>(direction))) return {As<Forward>(direction)};
    if (direction == kUpAndDown) return {Up, Down};
    if (direction == kLeftAndRight) return {Left, Right};
    if (direction == kAllWays) return {Up, Down, Left, Right};
    // Any other code has no branches, and the string ends there.
    return {};
}

// Walks the branches depth first. `path` holds the cells from the head to this one, `string` every
// cell found so far.
void FollowFlowers(const LevelDraft& draft, Cell cell, std::vector<Cell>& path, std::vector<Cell>& string) {
    if (!OnBoard(cell)) return;
    // Has to precede the test of `string`, which also contains the whole path and would hide a
    // circle. Two neighbours that point at each other are one; two branches that meet in a cell
    // are not, and the second just stops there.
    draft.Require(std::ranges::count(path, cell) == 0, "a flower string runs in a circle");
    if (std::ranges::count(string, cell) > 0) return;
    string.push_back(cell);
    path.push_back(cell);
    for (Forward way : FlowerBranches(draft.FlowerDirectionDic[cell])) {
        FollowFlowers(draft, Towards(cell, way), path, string);
    }
    path.pop_back();
}

/// Two things on one cell would leave one of them on the screen but out of the game.
void CheckOverlaps(LevelDraft& draft) {
    const LevelFile& level = draft.level;
    Grid<int> claims(kBoardSize, kBoardSize, 0);
    const auto claim = [&](M_SquareState code, Cell corner) {
        for (Cell cell : Footprint(code, corner)) {
            if (++claims[cell] > 1) draft.Fail(fmt::format("two pieces are placed on ({}, {})", cell.x, cell.y));
        }
    };
    for (const PreLoadItem& item : level.m_PreLoadItems) {
        if (!Between(item.kind, M_ItemType::Bone2_Row, M_ItemType::Bone8_Col)) {
            // Relies on piece kinds and cell codes having the same numbers. Bones are left out of
            // the claims, so they may share a cell with a piece.
            claim(As<M_SquareState>(item.kind), item.cell);
        }
        if (level.map_Upper[item.cell] == M_SquareState::Empty) {
            draft.Fail(fmt::format("a piece is placed on the hole at ({}, {})", item.cell.x, item.cell.y));
        }
    }
    for (Cell cell : kCellsByRow) {
        const M_SquareState code = level.map_Upper[cell];
        if (Between(Released(code), M_SquareState::AccSantaGift1, M_SquareState::JumpTL)) claim(code, cell);
        // A dog in the matrix has its code on each of its cells. With the code at x = 3 to 6 in
        // one row, the dog at 3 also claims 4, which makes 4 a tail; 5 is unclaimed and so starts
        // a second dog, although its left neighbour has the same code.
        const bool isTail = cell.x > 0 && claims[cell] > 0 && level.map_Upper[{cell.x - 1, cell.y}] == code;
        if (code == M_SquareState::CookieDog && !isTail) {
            draft.RequireFits(M_SquareState::CookieDog, cell);
            claim(M_SquareState::CookieDog, cell);
        }
    }
}

}  // namespace

// The order matters: the collector codes set by FinishLayers and the coco flowers added below must
// be in place before CheckOverlaps counts the claims. `draft.line` is set ahead of each step so
// that an error names the line it stems from, or 0 for the whole file.
void FinishLevel(LevelDraft& draft) {
    LevelFile& level = draft.level;
    draft.line = 0;
    FinishLayers(draft);
    PairDoors(draft);
    LinkConveyors(draft);

    draft.line = draft.gumLine;
    for (Cell head : draft.gumHeads) level.gumChains.push_back(FollowGum(draft, head));

    draft.line = draft.flowerLine;
    for (Cell head : level.FlowerStringHeads) {
        std::vector<Cell> path;
        // Each head adds one string, which keeps `flowerStrings` in step with the heads.
        FollowFlowers(draft, head, path, level.flowerStrings.emplace_back());
    }

    draft.line = 0;
    for (const CocoFieldCfg& field : level.cocoFields) {
        for (const CocoCellCfg& flower : field.cells) {
            level.m_PreLoadItems.push_back({M_ItemType::CocoField, 0, flower.cell});
        }
    }
    draft.Require(draft.rowsRead[M_LevelMatrixType::Mix] > 0, "the level has no matrix");
    CheckOverlaps(draft);
}

}  // namespace quintaro::level_parser
