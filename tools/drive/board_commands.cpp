// The driver's commands for a level.

#include "board/engine/game_play.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/levels/level_text.h"
#include "core/util/constants.h"
#include "core/util/level_facts.h"
#include "driver.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "level/rules/level_guide.h"
#include "level/rules/level_manager.h"
#include "level/rules/score.h"
#include "support/bot.h"
#include "toolkit/loading_curtain.h"

namespace quintaro {
namespace {

// The longest that `level` waits for the bar, not a fixed delay.
constexpr double kBottomBarSeconds = 3;
constexpr double kButtonEntranceSeconds = 1;
/// Keeps the games of neighbouring seeds apart, however many levels each opens.
constexpr uint64_t kLevelsPerSeed = 1'000'003;

// Commands that act on the board call this once their arguments are read, as the board exists only
// while a level is open.
void RequireLevel() {
    if (!M_GamePlay::Instance) Fail("no level is open");
}

// Takes two words, x and then y, and refuses a cell off the board before the command has acted.
Cell ReadCell(Arguments& arguments) {
    const int x = arguments.Integer();
    const Cell cell{x, arguments.Integer()};
    if (!OnBoard(cell)) Fail("({}, {}) is not a cell of the board", cell.x, cell.y);
    return cell;
}

// A missing square reads as 0 in its three layers, while a missing piece gives null for kind and
// colour, so that it can't be taken for a piece whose number is 0.
Json DescribeCell(const M_GamePlay& board, Cell cell) {
    const Ref<SquareManager> square = board.FloorPool[cell];
    const Ref<ItemManager> piece = board.ItemPool[cell];
    return {{"main", square ? Num(square->SquareState) : 0},
            {"floor", square ? Num(square->SquareState_Down) : 0},
            {"cover", square ? Num(square->SquareState_Top) : 0},
            {"kind", piece ? Json(Num(piece->ItemType)) : Json()},
            {"colour", piece ? Json(Num(piece->m_Color)) : Json()}};
}

}  // namespace

// The third level opened with seed 2 gets 2 * 1,000,003 + 3 = 2,000,009. The value stays the same
// until another level is opened, so `autoplay` seeds its bot with the number that the level's
// rules got.
uint64_t Driver::LevelSeed() const {
    return game_.options().seed * kLevelsPerSeed + levelsOpened_;
}

void Driver::Settle() {
    board_.Settle();
    if (!M_GamePlay::Instance || !board_.Result()) return;
    // A level may end in a popup with buttons or go straight to the loading curtain, and either
    // ends the wait.
    const auto waitsForPlayer = [this] { return LoadingManager::Instance || !game_.Buttons().empty(); };
    if (!game_.WaitUntil(waitsForPlayer, BoardDriver::kStallSeconds))
        Fail("stall: the level's last popup offers no button");
    // A button is found as soon as it exists, but it is still entering then.
    game_.Wait(kButtonEntranceSeconds);
}

void Driver::AddBoardCommands() {
    commands_["level"] = [this](Arguments& arguments, Json&) {
        const int number = arguments.Integer();
        arguments.End();
        game_.StartServices();
        if (!LevelText(number)) Fail("there is no level {}", number);
        // Counted after the check and before the seed is made: an unknown number leaves the next
        // level's seed unchanged, and the first level opened counts as 1.
        ++levelsOpened_;
        // The start popup would have done this.
        M_Functions::State().isHardLevel = Common_Expand::isHardLevel(number);
        board_.OpenLevel(number, LevelSeed());
        if (!M_GamePlay::Instance) Fail("level {} cannot be played; the log says why", number);
        // The bottom bar enters a moment after the board is ready, or only after a tutorial.
        const auto isComplete = [this] {
            return M_GamePlay::Instance->level().guide.isGuiding || game_.FindButton("Menu");
        };
        // Running out of time is no error: the command then answers without settling the board
        // again.
        if (game_.WaitUntil(isComplete, kBottomBarSeconds)) board_.Settle();
    };
    commands_["settle"] = [this](Arguments& arguments, Json&) {
        arguments.End();
        Settle();
    };
    commands_["cell"] = [this](Arguments& arguments, Json&) {
        const Cell cell = ReadCell(arguments);
        arguments.End();
        RequireLevel();
        board_.TapCell(cell);
    };
    commands_["swap"] = [this](Arguments& arguments, Json&) {
        const Cell from = ReadCell(arguments);
        const Cell to = ReadCell(arguments);
        arguments.End();
        RequireLevel();
        board_.DragCell(from, to);
    };
    commands_["autoplay"] = [this](Arguments& arguments, Json& answer) {
        arguments.End();
        RequireLevel();
        // The outcome is kept in `game`, so the answer does not depend on the level still being
        // there after `Settle`.
        const BotGame game = Bot(board_, {.seed = LevelSeed()}).PlayLevel();
        if (game.ranOutOfMatches) Fail("stall: the board has no move left\n{}", DescribeBoard());
        Settle();
        answer["result"] = game.result == LevelResult::Won ? "won" : "lost";
        answer["moves"] = game.movesMade;
        answer["score"] = game.score;
    };
}

void Driver::DescribeLevel(Json& answer) const {
    // Outside a level `state` simply lacks these fields.
    if (!M_GamePlay::Instance) return;
    const M_GamePlay& board = *M_GamePlay::Instance;
    const LevelManager& level = board.level();
    const GoalSlots& goals = UIHeadManager::Instance->goals;
    answer["game_state"] = NameOf(board.m_gameState());
    answer["moves"] = level.StepLeft;
    answer["score"] = level.score.m_scoreInLevel();
    answer["goals"] = Json::array();
    for (int slot = 1; slot <= kGoalSlots; ++slot) {
        // Slots count from 1 and the array from 0, so slot 1 reads entry 0. Unused slots are left
        // out, which can make the list shorter than `kGoalSlots`.
        const Collections kind = level.m_Collections[slot - 1];
        if (kind == Collections::NoCollection) continue;
        answer["goals"].push_back(
            {{"kind", Num(kind)}, {"have", goals.OwnCount(slot)}, {"need", goals.NeedCount(slot)}});
    }
    // The entries carry no coordinates: their place in the list, in the order of `kCellsByRow`, is
    // all that tells which cell each describes.
    for (Cell cell : kCellsByRow) answer["board"].push_back(DescribeCell(board, cell));
}

}  // namespace quintaro
