// Looks at the running board for the tests: describes it, and finds what must not be.

#include <fmt/format.h>

#include "board/blockers/cross_walls.h"
#include "board/blockers/item_machines.h"
#include "board/engine/fall_paths.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "engine/engine.h"
#include "level/rules/level_manager.h"
#include "support/board_driver.h"

namespace quintaro {

namespace {

// In the units of a piece's local position, not in cells.
constexpr float kPlaceTolerance = 1;
constexpr float kScaleTolerance = 0.02f;

/// Whether a piece could enter the empty cell from outside the board.
bool IsFedFromAbove(const M_GamePlay& board, Cell cell) {
    // Rows count upwards, so the cell above has the larger y.
    const Cell above = cell + Cell{0, 1};
    if (!CrossWallBlockManager::Instance().CheckCanGoDown(above)) return false;
    // Either a machine stands right above, or the cell tops its column and its square is not
    // marked as a way out.
    return board.itemMachines.StandsAt(above) ||
           (cell.y == board.level().ColumnTopLine[cell.x] && !board.FloorPool[cell]->isDoorOut);
}

// Returns the first fault as the end of a sentence, which FindBoardFault starts with the cell, or
// an empty string.
std::string FaultOfPiece(const M_GamePlay& board, const ItemManager& piece, Cell cell) {
    const SquareManager& square = *board.FloorPool[cell];
    if (piece.MarkRemoved) return "holds a removed piece";
    if (square.CanMove && !board.paths.GetMovePathList(cell).empty()) return "holds a piece that could fall";
    // A blocked square whose piece cannot match ends here: place, scale and tilt are not checked
    // for it.
    if (!square.CanMove && !piece.IsMatchable()) return "";

    const Ref<Object> object = piece.object();
    if (piece.IsMatchable() && !square.CanMove && !square.isLock) return "is blocked but holds a candy";
    if (glm::distance(Vec2(object->localPosition()), IndexToPixel(cell)) > kPlaceTolerance) {
        const Vec2 place = PixelToIndex(object->localPosition());
        return fmt::format("has its piece standing at ({:.2f}, {:.2f})", place.x, place.y);
    }
    // The picture is in place by now; this compares the cell that the piece itself has stored.
    if (piece.cell != cell)
        return fmt::format("holds a piece that thinks it is on ({}, {})", piece.cell.x, piece.cell.y);
    if (object->alpha < 1) return "holds a faded piece";
    if (std::ranges::count(board.ItemPool, Ref<ItemManager>(piece)) > 1) return "shares its piece with another cell";
    // A running tween may be scaling or turning the piece, so only a still one is judged by size
    // and tilt.
    const bool isStill = !tween::IsRunning(object);
    if (isStill && std::abs(object->scale().x - 1) > kScaleTolerance)
        return fmt::format("holds a piece of scale {}", object->scale().x);
    // The remainder lies between -180 and 180: 359.5 becomes -0.5 and passes, 350 becomes -10 and
    // is a fault.
    if (isStill && std::abs(std::remainder(object->angle(), 360)) > 1) return "holds a tilted piece";
    return "";
}

std::string FaultOfCell(const M_GamePlay& board, Cell cell) {
    const SquareManager& square = *board.FloorPool[cell];
    if (square.IsInLock() && square.CanMove) return "is locked but lets pieces move";
    // An occupied cell is judged by its piece; the checks below concern empty cells only.
    if (const Ref<ItemManager> piece = board.ItemPool[cell]) return FaultOfPiece(board, *piece, cell);
    if (square.CanMove && IsFedFromAbove(board, cell)) return "is empty although it could be filled";
    if (IsBlock(square.SquareState)) return "has a block's code but no block";
    if (square.IsInLock() && !square.isEmpty && square.SquareState == M_SquareState::Normal)
        return "has a lock but no piece";
    return "";
}

}  // namespace

std::string PieceToken(const ItemManager& piece) {
    // Indexed by the number of the item type. Entries 0 and 1 add nothing, so colour 4 with type 2
    // reads "R+".
    static constexpr std::array kShapes{"", "", "+", "-", "|", "~"};
    if (piece.ItemType == M_ItemType::FiveMarch) return "*";
    if (!IsCandy(piece.ItemType)) return std::to_string(Num(piece.ItemType));
    return (IsPieceColour(piece.m_Color) ? "GYBRVO"[Num(piece.m_Color) - 1] : '?') +
           std::string(kShapes[Num(piece.ItemType)]);
}

std::string DescribeBoard() {
    if (!M_GamePlay::Instance) return "no level is open";
    const M_GamePlay& board = *M_GamePlay::Instance;
    std::string text =
        fmt::format("state {}, {} moves, {} clears running, wait {:.2f}, flying:", NameOf(board.m_gameState()),
                    board.level().StepLeft, board.explosionCount(), board.waitTime);
    for (Ref<Object> flier : board.flyItems) text += " " + (flier ? flier->name : "(destroyed)");
    // Highest row first, so that the picture stands upright.
    for (int y = kBoardSize - 1; y >= 0; --y) {
        text += "\n";
        for (int x = 0; x < kBoardSize; ++x) {
            const Ref<ItemManager> piece = board.ItemPool[{x, y}];
            const Ref<SquareManager> square = board.FloorPool[{x, y}];
            // A missing square counts as code 0. The code shows only where no piece stands: 5
            // gives "[5]".
            const int code = square ? Num(square->SquareState) : 0;
            std::string token = piece       ? PieceToken(*piece)
                                : code == 0 ? "#"
                                : code == 1 ? "_"
                                            : fmt::format("[{}]", code);
            // Marks are appended to the token: "R+&v" is a locked piece with a fall queued or
            // under way, and fills four of the six columns.
            if (square && square->IsInLock()) token += "&";
            if (piece && (piece->HasFallQueued() || piece->isDrop())) token += "v";
            text += fmt::format("{:>6}", token);
        }
    }
    return text;
}

// Needs an open and settled board: a piece still on its way would be reported as a fault.
std::string FindBoardFault() {
    const M_GamePlay& board = *M_GamePlay::Instance;
    for (Cell cell : kCellsByRow) {
        const std::string fault = FaultOfCell(board, cell);
        if (!fault.empty()) return fmt::format("({}, {}) {}", cell.x, cell.y, fault);
    }
    // Looks for candies that are shown but held by no cell, which the loop over the cells cannot
    // notice.
    for (Ref<Object> object : board.object()->children()) {
        const Ref<ItemManager> piece = object->active() ? object->Get<ItemManager>() : nullptr;
        if (piece && IsCandy(piece->ItemType) && object->tag == "Items" && !Contains(board.ItemPool, piece)) {
            return fmt::format("a stray {} is shown near ({}, {})", PieceToken(*piece), piece->cell.x, piece->cell.y);
        }
    }
    return board.finder().HasMatch() ? "a match was left standing" : "";
}

}  // namespace quintaro
